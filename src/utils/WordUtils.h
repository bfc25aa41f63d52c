#pragma once

#include "rtmp/Bounds.h"

#include <QString>

#include <array>

/// Plural forms of Russian and English words, and the character patterns that restrict nicks and chat texts.
namespace WordUtils {

/// A word's forms for one (1, 21), for a few (2, 34) and for many (0, 5, 11). Ukrainian follows the same rule.
using Forms = std::array<QString, 3>;

QString getCorrectWord(int count, const Forms &forms);
QString getCorrectWord_EN(int count, const QString &singular, const QString &plural);

/// The count, a space and the fitting form.
QString getFullCorrectWord(int count, const Forms &forms);
QString getFullCorrectWord_EN(int count, const QString &singular, const QString &plural);

/// The bundle's forms of "minute" that fit after "на".
Forms minuteForms();

/// The first `count` UTF-16 units, or one fewer where the cut would leave half of a surrogate pair.
QString leftWhole(const QString &text, qsizetype count);

/// Cuts a server's text where it is shown; see rtmp/Bounds.h.
using rtmp::bounded;
using rtmp::cutMark;

/// In UTF-16 units: the most that is kept of a server's text that one line shows, such as a title, a name, an id or
/// an address. The service's run to a few dozen characters and their addresses to some two hundred; this is more
/// than a wide window shows in a line, and lays out at once.
inline constexpr qsizetype maxLabelLength = 500;
/// In UTF-16 units: the most that is kept of a description that a popup shows in a few lines.
inline constexpr qsizetype maxParagraphLength = 2000;

inline QString label(const QString &text)
{
    return bounded(text, maxLabelLength);
}

// A pattern lists the characters that it allows or, after a leading "^", those that it forbids; "a-z" is a range.

/// Anything but line breaks, tabs, backspace, the right-to-left embedding and spaces other than the plain one.
inline constexpr QStringView nowhite =
    u"^\b\t\n\v\f\r\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028\u2029\u202B\u202F\u205F\u3000";
/// Digits, the Latin and the Russian letters and the space.
inline constexpr QStringView baseSimbols = u"0-9a-zA-Zа-яА-я ёЁ";
inline constexpr QStringView numbers = u"0123456789";

bool allows(QStringView pattern, QChar character);

/// The text without the characters that the pattern forbids. Only a null text gives a null one.
QString applyPattern(QString text, QStringView pattern);

} // namespace WordUtils
