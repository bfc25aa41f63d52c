#include "platform/HttpHead.h"

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace {

/// Longer runs of digits would not fit in 63 bits; no body the client takes comes near them.
constexpr qsizetype maxLengthDigits = 18;
constexpr int switchingProtocols = 101;

enum class Framing { None, Length, TransferCodings, ContentCodings };

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && (isBlank(text.back()) || text.back() == '\r' || text.back() == '\n'))
        text.chop(1);
    return text;
}

/// A coding's name as libcurl reads it from a list: blanks before it are skipped, and any space after it.
QByteArray codingName(QByteArrayView item)
{
    while (!item.isEmpty() && isBlank(item.front()))
        item = item.sliced(1);
    while (!item.isEmpty() && std::isspace(static_cast<unsigned char>(item.back())))
        item.chop(1);
    return item.toByteArray().toLower();
}

/// A carriage return that does not end the line with its line feed.
bool hasBareCarriageReturn(QByteArrayView line)
{
    if (line.endsWith("\r\n"))
        line.chop(2);
    return line.contains('\r');
}

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= maxLengthDigits
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The status of a line that every reader takes for the same status line, as libcurl hands over those of HTTP/1 and of
/// HTTP/2. Nothing for any other line, some of which libcurl reads as some status all the same.
std::optional<int> statusOf(QByteArrayView line)
{
    constexpr qsizetype digits = 3;
    for (const QByteArrayView version : {"HTTP/1.1 ", "HTTP/1.0 ", "HTTP/2 "}) {
        if (!line.startsWith(version))
            continue;
        const QByteArrayView rest = line.sliced(version.size());
        if (rest.size() < digits || !isDigits(rest.first(digits)) || rest.front() == '0')
            return std::nullopt;
        if (rest.size() > digits && rest[digits] != ' ' && rest[digits] != '\r' && rest[digits] != '\n')
            return std::nullopt;
        return rest.first(digits).toInt();
    }
    return std::nullopt;
}

Framing framingOf(QByteArrayView name)
{
    const QByteArray lower = name.toByteArray().toLower();
    if (lower == "content-length")
        return Framing::Length;
    if (lower == "transfer-encoding")
        return Framing::TransferCodings;
    if (lower == "content-encoding")
        return Framing::ContentCodings;
    return Framing::None;
}

} // namespace

bool HttpHead::read(QByteArrayView line)
{
    if (isRefused())
        return false;
    if (hasBareCarriageReturn(line))
        return refuse(u"A line of the answer's head has a carriage return of its own"_s);
    switch (m_stage) {
    case Stage::Status:
        return open(line);
    case Stage::Fields:
        return readField(line);
    case Stage::Body:
        // Trailers, which frame nothing.
        return true;
    }
    return true;
}

bool HttpHead::open(QByteArrayView line)
{
    const std::optional<int> status = statusOf(line);
    if (!status)
        return refuse(u"The answer does not begin with a status line"_s);
    *this = {};
    m_status = *status;
    m_http2Status = line.startsWith("HTTP/2 ");
    m_stage = Stage::Fields;
    return true;
}

bool HttpHead::readField(QByteArrayView line)
{
    // libcurl ends a head at any line that begins with a line end.
    if (line.isEmpty() || line.front() == '\r' || line.front() == '\n') {
        const bool interim = m_status / 100 == 1 && m_status != switchingProtocols;
        m_stage = interim ? Stage::Status : Stage::Body;
        return true;
    }
    // A folded line continues the field before it, which libcurl reads without it and others with it.
    if (isBlank(line.front()))
        return m_afterFraming ? refuse(u"A field that frames the answer is folded"_s) : true;
    m_afterFraming = false;
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return true;
    const QByteArrayView name = line.first(colon);
    const Framing framing = framingOf(name.trimmed());
    if (framing == Framing::None)
        return true;
    // libcurl takes no such field, and others take it for the one that it names.
    if (name.trimmed().size() != name.size())
        return refuse(u"A field that frames the answer has spaces around its name"_s);
    m_afterFraming = true;
    const QByteArrayView value = trimmed(line.sliced(colon + 1));
    const bool taken =
        framing == Framing::Length ? readLength(value) : readCodings(value, framing == Framing::TransferCodings);
    if (!taken)
        return false;
    if (m_contentLength && m_transferCoded)
        return refuse(u"The answer states both a length and a transfer coding"_s);
    return true;
}

bool HttpHead::readLength(QByteArrayView value)
{
    // A list of one value repeated states that value once.
    std::optional<qint64> length;
    for (const QByteArrayView each : QByteArray::fromRawData(value.data(), value.size()).split(',')) {
        const QByteArrayView digits = trimmed(each);
        if (!isDigits(digits))
            return refuse(u"The answer's length is not a number"_s);
        const qint64 number = digits.toLongLong();
        if (length && number != *length)
            return refuse(u"The answer states two lengths"_s);
        length = number;
    }
    if (m_contentLength && *length != *m_contentLength)
        return refuse(u"The answer states two lengths"_s);
    m_contentLength = length;
    return true;
}

bool HttpHead::readCodings(QByteArrayView value, bool transfer)
{
    m_transferCoded = m_transferCoded || transfer;
    for (const QByteArrayView each : QByteArray::fromRawData(value.data(), value.size()).split(',')) {
        const QByteArray coding = codingName(each);
        if (coding.isEmpty())
            continue;
        if (transfer) {
            if (isChunked())
                return refuse(u"The answer's chunks are not its last transfer coding"_s);
            m_transferCodings.append(coding);
            if (coding == "chunked")
                continue;
        }
        if (coding == "identity")
            continue;
        // Each would be one more decoder, however small what it yields, and one is all that any answer needs.
        if (++m_decodings > 1)
            return refuse(u"The answer is coded more than once"_s);
        if (coding != "gzip" && coding != "x-gzip" && coding != "deflate")
            return refuse(u"The answer's coding is not one that the client takes"_s);
    }
    return true;
}

bool HttpHead::refuse(const QString &reason)
{
    m_refusal = reason;
    return false;
}
