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
    if (text.size() <= limit)
        return text;
    const qsizetype room = std::max<qsizetype>(limit - 1, 0);
    // Whether a cluster ends at `room` is decided by what comes before it and by the whole character after it, which
    // may take two units.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text.constData(), std::min(text.size(), room + 2));
    clusters.setPosition(room);
    const qsizetype cut = clusters.isAtBoundary() ? room : clusters.toPreviousBoundary();
    // A single cluster longer than the limit is cut between code points.
    return (cut > 0 ? text.left(cut) : leftWhole(text, room)) + cutMark;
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

} // namespace rtmp
