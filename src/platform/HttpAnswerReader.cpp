/*
 * Parses one answer as a state machine: `read` takes either a run of body bytes or one whole line
 * at a time, and `m_part` says which comes next. A line that arrives in pieces waits in `m_line`
 * between calls. `beginBody` decides how the body will end, and `finish` or `fail` leaves the
 * Reading state for good, after which further bytes are not parsed. The caller must report a
 * closed connection through `readEnd`, since a body without a stated length has no other end.
 */
#include "platform/HttpAnswerReader.h"

namespace {

constexpr int firstFinalStatus = 200;
constexpr int switchingProtocols = 101;
constexpr int noContent = 204;
constexpr int notModified = 304;
/// More hexadecimal digits than this could not be a size that fits.
constexpr qsizetype maxChunkSizeDigits = 15;

// Header names must not be empty or hold blanks, control characters, separators or bytes beyond
// ASCII, so a name with a blank before its colon is refused.
bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7F || QByteArrayView("\"(),/:;<=>?@[\\]{}").contains(c))
            return false;
    }
    return true;
}

std::optional<qint64> decimal(QByteArrayView digits)
{
    // Eighteen digits stay below 10^18, which a qint64 holds, so the multiplication below cannot
    // overflow.
    constexpr qsizetype maxDigits = 18;
    if (digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

HttpAnswerReader::HttpAnswerReader(qint64 maxBodyBytes)
    : m_maxBodyBytes(maxBodyBytes)
{
}

QByteArray HttpAnswerReader::body() const
{
    // The joined bytes replace the pieces, so a second call has nothing left to join.
    if (m_bodyPieces.size() > 1)
        m_bodyPieces = {m_bodyPieces.join()};
    return m_bodyPieces.value(0);
}

QByteArray HttpAnswerReader::header(QByteArrayView name) const
{
    QByteArray last;
    for (const auto &[key, value] : m_headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            last = value;
    }
    return last;
}

HttpAnswerReader::State HttpAnswerReader::read(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && m_state == State::Reading) {
        if (m_part == Part::Body || m_part == Part::ChunkData || m_part == Part::ToTheEnd) {
            // With 10 bytes remaining and 25 given, 10 go to the body and the other 15 are left
            // for the next turn of the loop or for the excess.
            const qsizetype count =
                m_part == Part::ToTheEnd ? bytes.size() : qsizetype(std::min<qint64>(m_remaining, bytes.size()));
            if (!appendBody(bytes.first(count)))
                return m_state;
            bytes = bytes.sliced(count);
            // This goes negative in a body that runs to the end, where nothing reads it.
            m_remaining -= count;
            if (m_part == Part::Body && m_remaining == 0)
                finish();
            if (m_part == Part::ChunkData && m_remaining == 0)
                m_part = Part::ChunkEnd;
            continue;
        }
        QByteArray line;
        if (!readLine(bytes, line))
            break;
        bool fine = true;
        switch (m_part) {
        case Part::StatusLine:
            fine = readStatusLine(line);
            break;
        case Part::Headers:
            fine = line.isEmpty() ? beginBody() : readHeader(line);
            break;
        case Part::ChunkSize:
            fine = readChunkSize(line);
            break;
        case Part::ChunkEnd:
            fine = line.isEmpty();
            m_part = Part::ChunkSize;
            break;
        case Part::Trailers:
            if (line.isEmpty())
                finish();
            break;
        case Part::Body:
        case Part::ChunkData:
        case Part::ToTheEnd:
            break;
        }
        // The too-long cases return true after their own `fail`, so this general reason does not
        // replace theirs.
        if (!fine && m_state == State::Reading)
            fail("The answer is no HTTP");
    }
    // Bytes after the end answer no request, so the connection must not carry another one.
    if (m_state == State::Done && !bytes.isEmpty()) {
        m_excess += bytes.size();
        m_keepsConnection = false;
    }
    return m_state;
}

HttpAnswerReader::State HttpAnswerReader::readEnd()
{
    if (m_state != State::Reading)
        return m_state;
    return m_part == Part::ToTheEnd ? finish() : fail("The answer is cut short");
}

bool HttpAnswerReader::readLine(QByteArrayView &bytes, QByteArray &line)
{
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype taken = end < 0 ? bytes.size() : end + 1;
    // Bytes are counted before they are kept, so a line that never ends fails at the limit instead
    // of growing `m_line`.
    m_headBytes += taken;
    if (m_headBytes > maxHeadBytes) {
        fail("The answer's head is too long");
        return false;
    }
    m_line.append(bytes.first(taken));
    bytes = bytes.sliced(taken);
    if (end < 0)
        return false;
    line = std::exchange(m_line, {});
    // A bare line feed ends a line as well as CR LF does: "a\r\n" and "a\n" both give "a".
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    if (m_part == Part::ChunkSize || m_part == Part::ChunkEnd)
        m_headBytes = 0; // The sizes of a long body's many chunks are no head.
    return true;
}

bool HttpAnswerReader::readStatusLine(const QByteArray &line)
{
    // "HTTP/1.1 200 OK"
    constexpr qsizetype statusAt = 9;
    constexpr qsizetype statusDigits = 3;
    // The reason phrase may be missing: "HTTP/1.1 200" passes, while "HTTP/1.1 2000" fails for
    // want of a space after three digits. The length is tested before the characters are indexed.
    if (!line.startsWith("HTTP/1.") || line.size() < statusAt + statusDigits || line[8] != ' '
        || (line.size() > statusAt + statusDigits && line[statusAt + statusDigits] != ' '))
        return false;
    const auto status = decimal(QByteArrayView(line).sliced(statusAt, statusDigits));
    if (!status || *status < 100)
        return false;
    m_status = int(*status);
    // A minor version other than 1 rules out reuse, and a later status line cannot raise the flag
    // again.
    m_keepsConnection = line[7] == '1' && m_keepsConnection;
    // The headers of an interim answer must not be taken for those of the final one.
    m_headers.clear();
    m_part = Part::Headers;
    return true;
}

bool HttpAnswerReader::readHeader(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || !isToken(QByteArrayView(line).first(colon)))
        return false;
    m_headers.append({line.first(colon), line.sliced(colon + 1).trimmed()});
    return true;
}

bool HttpAnswerReader::beginBody()
{
    // After an interim answer such as 100 the next status line is awaited, with a fresh allowance
    // for its head. Status 101 is refused, because another protocol would follow it.
    if (m_status < firstFinalStatus) {
        if (m_status == switchingProtocols)
            return false;
        m_part = Part::StatusLine;
        m_headBytes = 0;
        return true;
    }
    for (const auto &[name, value] : std::as_const(m_headers)) {
        if (name.compare("Connection", Qt::CaseInsensitive) == 0 && value.toLower().contains("close"))
            m_keepsConnection = false;
    }
    m_headBytes = 0;
    const QByteArray coding = header("Transfer-Encoding").toLower();
    const QByteArray length = header("Content-Length");
    // These statuses carry no body, whatever the headers state. A 304 may name the length of a
    // body that it does not send, and waiting for that would not end.
    if (m_status == noContent || m_status == notModified) {
        finish();
    } else if (!coding.isEmpty()) {
        // Only chunked alone is taken: any other coding would have to be undone, and its size is unknown.
        if (coding != "chunked")
            return false;
        m_part = Part::ChunkSize;
    } else if (!length.isEmpty()) {
        const auto size = decimal(length);
        if (!size)
            return false;
        if (*size > m_maxBodyBytes) {
            fail("The answer is too long");
            return true;
        }
        m_remaining = *size;
        m_part = Part::Body;
        // A length of 0 must finish here, since `read` enters its body branch only when there are
        // more bytes.
        if (m_remaining == 0)
            finish();
    } else {
        // The closing of the connection marks the end of this body, so nothing can follow on it.
        m_keepsConnection = false;
        m_part = Part::ToTheEnd;
    }
    return true;
}

bool HttpAnswerReader::readChunkSize(const QByteArray &line)
{
    // An extension after the semicolon is ignored: "1A;x=y" is a chunk of 26 bytes.
    const qsizetype extension = line.indexOf(';');
    const QByteArray digits = (extension < 0 ? line : line.first(extension)).trimmed();
    if (digits.isEmpty() || digits.size() > maxChunkSizeDigits)
        return false;
    bool isNumber = false;
    const qint64 size = digits.toLongLong(&isNumber, 16);
    // `toLongLong` would accept a sign, which a chunk size may not have.
    if (!isNumber || size < 0 || digits.startsWith('+') || digits.startsWith('-'))
        return false;
    // The size is judged before its data arrives. With a cap of 100 and 90 bytes held, "B" (11)
    // fails and "A" (10) passes. Subtracting from the cap avoids a sum that could overflow.
    if (size > m_maxBodyBytes - m_bodyBytes) {
        fail("The answer is too long");
        return true;
    }
    m_remaining = size;
    m_part = size == 0 ? Part::Trailers : Part::ChunkData;
    return true;
}

bool HttpAnswerReader::appendBody(QByteArrayView bytes)
{
    // Stated lengths and chunk sizes were checked beforehand, so this bound is what stops a body
    // that runs to the end.
    if (bytes.size() > m_maxBodyBytes - m_bodyBytes) {
        fail("The answer is too long");
        return false;
    }
    // Small pieces join the last one, which keeps their count low however small the chunks.
    constexpr qsizetype pieceBytes = 64 << 10;
    if (!m_bodyPieces.isEmpty() && m_bodyPieces.last().size() < pieceBytes)
        m_bodyPieces.last().append(bytes);
    else if (!bytes.isEmpty())
        m_bodyPieces.append(bytes.toByteArray());
    m_bodyBytes += bytes.size();
    return true;
}

HttpAnswerReader::State HttpAnswerReader::fail(const char *why)
{
    m_failure = why;
    m_keepsConnection = false;
    // What was gathered is let go at once, so `body` is empty after a failure.
    m_bodyPieces.clear();
    m_bodyBytes = 0;
    m_line.clear();
    return m_state = State::Failed;
}

HttpAnswerReader::State HttpAnswerReader::finish()
{
    return m_state = State::Done;
}
