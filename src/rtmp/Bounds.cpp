#include "rtmp/Bounds.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace rtmp {

namespace {

/// A UTF-16 unit takes at most this many bytes of UTF-8.
constexpr qsizetype maxBytesPerUnit = 3;

/// The first `count` units, or one fewer where the cut would leave half of a surrogate pair.
QString leftWhole(const QString &text, qsizetype count)
{
    QString start = text.left(count);
    if (start.size() < text.size() && !start.isEmpty() && start.back().isHighSurrogate())
        start.chop(1);
    return start;
}

} // namespace

QString bounded(const QString &text, qsizetype limit)
{
    return text.size() <= limit ? text : cut(text, limit);
}

QString cut(const QString &text, qsizetype limit)
{
    const qsizetype room = std::max<qsizetype>(limit - 1, 0);
    if (text.size() <= room)
        return text + cutMark;
    // Whether a cluster ends at `room` is decided by what comes before it and by the whole character after it, which
    // may take two units.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.constData(), std::min(text.size(), room + 2));
    clusters.setPosition(room);
    const qsizetype end = clusters.isAtBoundary() ? room : clusters.toPreviousBoundary();
    // A single cluster longer than the limit is cut between code points.
    return (end > 0 ? text.left(end) : leftWhole(text, room)) + cutMark;
}

QString boundedUtf8(QByteArrayView utf8, qsizetype limit)
{
    // Whole characters in all but the last few of these bytes give more units than the limit, if the text has more;
    // `bounded` looks no further than one unit past the limit.
    const qsizetype enough = (std::max<qsizetype>(limit, 0) + 2) * maxBytesPerUnit;
    QString text = QString::fromUtf8(utf8.first(std::min(utf8.size(), enough)));
    if (text.isNull())
        text = QString(u""_s);
    // Qt drops a leading byte order mark.
    if (utf8.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar::ByteOrderMark);
    return bounded(text, limit);
}

BoundedText::BoundedText(qsizetype limit)
    : m_limit(std::max<qsizetype>(limit, 0))
    , m_kept(u""_s)
{
}

BoundedText &BoundedText::append(QStringView part)
{
    // `bounded` sees whether a cluster ends at the limit from the units before it and the unit after.
    m_kept.append(part.first(std::min(part.size(), room())));
    return *this;
}

} // namespace rtmp
