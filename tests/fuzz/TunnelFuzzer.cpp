#include "platform/HttpAnswerReader.h"
#include "rtmp/transport/TunnelAnswer.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace rtmp;

namespace {

/// Small enough that answers past it are common.
constexpr qint64 maxBodyBytes = 4096;

struct Outcome {
    HttpAnswerReader::State state;
    int status;
    QByteArray body;
    bool keepsConnection;
    qsizetype excessBytes;

    bool operator==(const Outcome &) const = default;
};

Outcome readInPieces(QByteArrayView bytes, qsizetype pieceSize, bool peerCloses)
{
    HttpAnswerReader reader(maxBodyBytes);
    for (qsizetype position = 0; position < bytes.size(); position += pieceSize)
        reader.read(bytes.sliced(position, std::min(pieceSize, bytes.size() - position)));
    if (peerCloses)
        reader.readEnd();
    if (reader.body().size() > maxBodyBytes)
        std::abort();
    const bool done = reader.state() == HttpAnswerReader::State::Done;
    return {reader.state(), reader.status(), done ? reader.body() : "", reader.keepsConnection(), reader.excessBytes()};
}

void checkTunnelAnswers(const QByteArray &body)
{
    static const QRegularExpression safeInPath(QStringLiteral("^[A-Za-z0-9_+=~.-]{1,128}$"));
    if (const std::optional<QString> id = tunnelSessionId(body)) {
        if (!safeInPath.match(*id).hasMatch() || id->startsWith(u'.'))
            std::abort();
    }
    const std::optional<QByteArray> stream = tunnelStreamBytes(body);
    if (stream.has_value() == body.isEmpty() || (stream && stream->size() != body.size() - 1))
        std::abort();
}

} // namespace

/// Any answer must be read to the same end whole or in pieces as long as the first byte says, never hold a body past
/// its cap, and give the tunnel only a session id that is safe in a path.
extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, size_t size) // NOLINT(readability-identifier-naming)
{
    if (size == 0)
        return 0;
    const bool peerCloses = data[0] & 0x80;
    const qsizetype pieceSize = (data[0] & 0x7F) + 1;
    const QByteArrayView answer(data + 1, qsizetype(size - 1));

    const Outcome whole = readInPieces(answer, std::max<qsizetype>(answer.size(), 1), peerCloses);
    if (readInPieces(answer, pieceSize, peerCloses) != whole)
        std::abort();
    if (whole.state == HttpAnswerReader::State::Done)
        checkTunnelAnswers(whole.body);
    checkTunnelAnswers(answer.toByteArray());
    return 0;
}
