#include "platform/HttpHead.h"

#include <algorithm>
#include <cctype>

using namespace Qt::StringLiterals;

namespace {

/// Longer runs of digits would not fit in 63 bits; no body the client takes comes near them.
constexpr qsizetype maxLengthDigits = 18;

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.chop(1);
    return text;
}

/// A coding's name as libcurl reads it from a list: blanks before it are skipped, and any space after it.
QByteArray codingName(QByteArrayView item)
{
    while (!item.isEmpty() && (item.front() == ' ' || item.front() == '\t'))
        item = item.sliced(1);
    while (!item.isEmpty() && std::isspace(static_cast<unsigned char>(item.back())))
        item.chop(1);
    return item.toByteArray().toLower();
}

bool isDigits(QByteArrayView text)
{
    return !text.isEmpty() && text.size() <= maxLengthDigits
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool HttpHead::read(QByteArrayView line)
{
    if (isRefused())
        return false;
    if (opensAnswer(line)) {
        *this = {};
        return true;
    }
    // A folded line continues the field before it, which no framing field may be.
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
        return true;
    const QByteArray name = line.first(colon).toByteArray().toLower();
    const QByteArrayView value = trimmed(line.sliced(colon + 1));
    if (name == "content-length" && !readLength(value))
        return false;
    if (name == "transfer-encoding" && !readCodings(value))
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

bool HttpHead::readCodings(QByteArrayView value)
{
    m_transferCoded = true;
    for (const QByteArrayView each : QByteArray::fromRawData(value.data(), value.size()).split(',')) {
        const QByteArray coding = codingName(each);
        if (coding.isEmpty())
            continue;
        if (isChunked())
            return refuse(u"The answer's chunks are not its last transfer coding"_s);
        m_codings.append(coding);
    }
    return true;
}

bool HttpHead::refuse(const QString &reason)
{
    m_refusal = reason;
    return false;
}
