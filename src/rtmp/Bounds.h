#pragma once

#include <QString>

#include <algorithm>

/// What the client keeps of a server's values. Every decoder of them keeps at most `maxTextLength` of a text and
/// `maxItems` of a list or record, reading the rest and dropping it, so that no message can fill the memory or freeze
/// the window. Where a text is shown, finer cuts follow.
namespace rtmp {

/// In UTF-16 units. The longest texts that the service sends are letters of a few thousand characters, which the
/// mail keeps up to twenty thousand.
inline constexpr qsizetype maxTextLength = 32768;
/// Items of a list or entries of a record. The longest lists that the service sends, the members of a crowded room
/// and the channels, run to a few thousand.
inline constexpr qsizetype maxItems = 10000;

/// Marks where `bounded` cut a text.
inline constexpr QChar cutMark = u'\u2026';

/// The text if it has at most `limit` UTF-16 units; else as much of its start as fits before `cutMark` within them,
/// cut between two characters as a reader sees them. It reads no further than the limit, however long the text.
QString bounded(const QString &text, qsizetype limit);
/// As much of the text's start as fits before `cutMark` within `limit` units, cut as `bounded` cuts, and marked even
/// where the whole of it fits: for the last part of a text that goes on past it.
QString cut(const QString &text, qsizetype limit);
/// `bounded` of the UTF-8, which is decoded no further than that keeps. Never a null string, and a leading byte order
/// mark is a character like any other.
QString boundedUtf8(QByteArrayView utf8, qsizetype limit = maxTextLength);

/// A text put together from a server's parts, such as a listing of a record or the description of a nested value,
/// bounded as a whole: `text` is what `bounded` would make of all the parts joined. Past its limit it copies nothing,
/// so whatever is left out costs nothing; a writer that makes its parts as it goes asks `isFull` and stops.
class BoundedText
{
public:
    explicit BoundedText(qsizetype limit);

    BoundedText &append(QStringView part);
    BoundedText &append(QChar character) { return append(QStringView(&character, 1)); }

    /// Whether anything more that is appended is left out.
    bool isFull() const { return m_kept.size() > m_limit; }
    /// How many units more it takes before it is full.
    qsizetype room() const { return std::max<qsizetype>(m_limit + 1 - m_kept.size(), 0); }
    QString text() const { return bounded(m_kept, m_limit); }

private:
    qsizetype m_limit;
    /// A unit past the limit, which tells `bounded` that the text goes on.
    QString m_kept;
};

} // namespace rtmp
