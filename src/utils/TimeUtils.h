#pragma once

#include <QString>

/// The server clock, and the texts of durations and dates. Instants are milliseconds since the epoch and are written
/// in the device's time zone; one that is no date at all gives an empty text. Durations drop their fraction.
namespace TimeUtils {

/// The client's estimate of the chat server's time.
double serverTime();
void setServerTime(double milliseconds);

/// The two largest units in the bundle's words, which fit after "на" and "через": "2 часа 1 минуту", "5 минут".
QString getTimeStr(double seconds);
/// The same units in built-in Russian or English words, in the nominative.
QString getTimeStrRod(double seconds);
/// The largest unit alone, in built-in words that fit before "назад": "1 минуту".
QString getTimeStrSimple(double seconds);
/// "01:01:01", or "59:59" under an hour. A negative duration has run out: "00:00".
QString getFormatTime(double seconds);

/// "5 марта в 09:07"
QString getDateStr(double milliseconds, bool withTime = true);
/// "05.03 09:07"
QString getDateShort(double milliseconds, bool withTime = true);
/// "5 марта 2024"
QString getFormatDateStr(double milliseconds);

/// Exactly `width` characters: padded with zeros on the left, or the last ones of a longer value.
QString fillZero(const QString &value, int width = 2);
QString fillZero(qint64 value, int width = 2);

} // namespace TimeUtils
