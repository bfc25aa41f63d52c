#pragma once

#include <QString>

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
/// `bounded` of the UTF-8, which is decoded no further than that keeps. Never a null string, and a leading byte order
/// mark is a character like any other.
QString boundedUtf8(QByteArrayView utf8, qsizetype limit = maxTextLength);

} // namespace rtmp
