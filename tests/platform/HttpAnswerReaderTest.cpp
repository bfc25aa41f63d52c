/*
 * Feeds raw answers to HttpAnswerReader and compares its state, status, body and verdict on
 * reusing the connection with what is expected. Each answer goes through a new reader twice, once
 * whole and once a byte at a time, so a result that depends on where the network splits the bytes
 * fails.
 */
#include "platform/HttpAnswerReader.h"
#include "support/Testing.h"

namespace {

using State = HttpAnswerReader::State;

// Small enough to pass by hand: a stated length of 11 fails from the head alone, and chunks of 6
// and 5 fail at the second chunk's size line.
constexpr qint64 cap = 10;

struct Read {
    State state;
    int status;
    QByteArray body;
    bool keepsConnection;

    bool operator==(const Read &) const = default;
};

// GoogleTest finds this by its name and prints a mismatch with it.
void PrintTo(const Read &read, std::ostream *out)
{
    *out << int(read.state) << ' ' << read.status << ' ' << read.body.toStdString() << ' ' << read.keepsConnection;
}

Read readInPieces(const QByteArray &bytes, qsizetype pieceSize, bool closes)
{
    HttpAnswerReader reader(cap);
    // The last piece may be shorter: 10 bytes in pieces of 4 are read as 4, 4 and 2.
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        reader.read(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    // Only the end of the connection completes a body without a length, and it turns a body cut
    // short into a failure.
    if (closes)
        reader.readEnd();
    return {reader.state(), reader.status(), reader.body(), reader.keepsConnection()};
}

} // namespace

TEST(HttpAnswerReaderTest, ReadsEveryFramingTheSameWholeOrByteByByte)
{
    // A failed read keeps the status it had parsed but gives an empty body. Bytes after a complete
    // body are left out of it and rule out reuse: "abcdef" with length 3 gives "abc" and false.
    const struct {
        QByteArray bytes;
        bool closes;
        Read read;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", false, {State::Done, 200, "abc", true}},
        {"HTTP/1.1 200 OK\nContent-Length: 3\n\nabcdef", false, {State::Done, 200, "abc", false}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\nab\r\n1\r\nc\r\n0\r\nT: 1\r\n\r\n",
         false,
         {State::Done, 200, "abc", true}},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 1\r\n\r\nx",
         false,
         {State::Done, 201, "x", true}},
        {"HTTP/1.1 204 No Content\r\n\r\n", false, {State::Done, 204, "", true}},
        {"HTTP/1.0 200 OK\r\n\r\nto the end", true, {State::Done, 200, "to the end", false}},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", false, {State::Done, 200, "", false}},
        // Past the cap, in each framing.
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n", false, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n5\r\n",
         false,
         {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\n\r\n" + QByteArray(11, 'x'), false, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\nX: " + QByteArray(HttpAnswerReader::maxHeadBytes, 'x'),
         false,
         {State::Failed, 200, "", false}},
        // Cut short, or no HTTP.
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nab", true, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", true, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", false, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, {State::Failed, 200, "", false}},
        {"HTTP/1.1 200 OK\r\n folded: header\r\n\r\n", false, {State::Failed, 200, "", false}},
        {"SSH-2.0-OpenSSH\r\n", false, {State::Failed, 0, "", false}},
        {"HTTP/1.1 101 Switching Protocols\r\n\r\n", false, {State::Failed, 101, "", false}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.bytes.left(60).toStdString());
        // One more than the size puts everything into a single piece.
        EXPECT_EQ(readInPieces(each.bytes, each.bytes.size() + 1, each.closes), each.read);
        EXPECT_EQ(readInPieces(each.bytes, 1, each.closes), each.read);
    }
}
