/*
 * Turns durations in seconds and instants in milliseconds into display text. Durations pass
 * through `leadingAmounts`, which picks the units worth telling, and then through a function that
 * words each amount, from the bundles or from the built-in table. Dates pass through `localTime`,
 * which yields an invalid time for input out of range, and the formatters turn that into an empty
 * text.
 */
#include "utils/TimeUtils.h"

#include "platform/Bundles.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "utils/Str.h"
#include "utils/WordUtils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The values index `unitWords`, so both must keep the same order.
enum Unit { Day, Hour, Minute, Second, UnitCount };

// The forms for one, few and many, in that order. Only the form for one has a separate accusative,
// as the other two are the same in both cases.
struct UnitWords {
    std::array<TextKey, 3> keys;
    std::array<QStringView, 3> russian;
    QStringView russianAccusative;
    QStringView english;
};

const std::array<UnitWords, UnitCount> unitWords{{
    {{"day"_key, "days"_key, "days2"_key}, {u"день", u"дня", u"дней"}, u"день", u"day"},
    {{"hour"_key, "hours"_key, "hours2"_key}, {u"час", u"часа", u"часов"}, u"час", u"hour"},
    {{"minute"_key, "minutes"_key, "minutes2"_key}, {u"минута", u"минуты", u"минут"}, u"минуту", u"minute"},
    {{"second"_key, "seconds"_key, "seconds2"_key}, {u"секунда", u"секунды", u"секунд"}, u"секунду", u"second"},
}};

const std::array monthKeys{
    "of_january"_key, "of_february"_key, "of_march"_key,     "of_april"_key,   "of_may"_key,      "of_june"_key,
    "of_july"_key,    "of_august"_key,   "of_september"_key, "of_october"_key, "of_november"_key, "of_december"_key,
};

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 60 * secondsPerMinute;
constexpr int secondsPerDay = 24 * secondsPerHour;

int wholeSeconds(double seconds)
{
    using Limits = std::numeric_limits<int>;
    // Converting a double that does not fit into an int is undefined, hence the clamp. Fractions
    // are cut off: 59.9 gives 59.
    return std::isnan(seconds) ? 0 : static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

struct Amount {
    int count;
    Unit unit;
};

/// The one or two amounts that a duration is told in, the larger first.
QList<Amount> leadingAmounts(double duration)
{
    const int total = wholeSeconds(duration);
    // Each remainder drops the larger units: 90061 seconds give 1 day, 1 hour, 1 minute and 1
    // second, of which the day and the hour are returned.
    const Amount days{total / secondsPerDay, Day};
    const Amount hours{total % secondsPerDay / secondsPerHour, Hour};
    const Amount minutes{total % secondsPerHour / secondsPerMinute, Minute};
    const Amount seconds{total % secondsPerMinute, Second};

    // Days keep their hours and hours their minutes even at zero: 3600 gives 1 hour and 0 minutes.
    if (days.count > 0)
        return {days, hours};
    if (hours.count > 0)
        return {hours, minutes};
    // Also taken for a zero duration, so the list is never empty, which `getTimeStrSimple` relies
    // on.
    if (minutes.count <= 0)
        return {seconds};
    if (seconds.count > 0)
        return {minutes, seconds};
    return {minutes};
}

QString inBundleWords(Amount amount)
{
    const auto &[one, few, many] = unitWords[amount.unit].keys;
    return WordUtils::getFullCorrectWord(amount.count, {Str::getBase(one), Str::getBase(few), Str::getBase(many)});
}

enum class Case { Nominative, Accusative };

QString inBuiltInWords(Amount amount, Case wordCase)
{
    const UnitWords &words = unitWords[amount.unit];
    if (Platform::current().bundles().isEN()) {
        const QString singular = words.english.toString();
        return WordUtils::getFullCorrectWord_EN(amount.count, singular, singular + u's');
    }
    const QStringView one = wordCase == Case::Accusative ? words.russianAccusative : words.russian[0];
    return WordUtils::getFullCorrectWord(amount.count,
                                         {one.toString(), words.russian[1].toString(), words.russian[2].toString()});
}

QString durationText(double seconds, auto amountText)
{
    QStringList parts;
    for (const Amount amount : leadingAmounts(seconds))
        parts += amountText(amount);
    return parts.join(u' ');
}

QDateTime localTime(double milliseconds)
{
    // 8.64e15 milliseconds on either side of the epoch. The comparison is false for not-a-number
    // too, so the cast below gets only values that fit.
    constexpr double hundredMillionDays = 1e8 * secondsPerDay * 1000;
    const bool isInstant = std::abs(milliseconds) <= hundredMillionDays;
    return isInstant ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds)) : QDateTime();
}

// Needs a valid date: the month of an invalid one is 0, which would index before the first key.
QString dayAndMonth(QDate date)
{
    return QString::number(date.day()) + u' ' + Str::getBase(monthKeys[date.month() - 1]);
}

} // namespace

double TimeUtils::serverTime()
{
    return Platform::current().clock().serverTime();
}

void TimeUtils::setServerTime(double milliseconds)
{
    Platform::current().clock().setServerTime(milliseconds);
}

QString TimeUtils::getTimeStr(double seconds)
{
    return durationText(seconds, inBundleWords);
}

QString TimeUtils::getTimeStrRod(double seconds)
{
    return durationText(seconds, [](Amount amount) { return inBuiltInWords(amount, Case::Nominative); });
}

// Tells the largest unit alone: 3725 seconds give the 1 hour without the 2 minutes.
QString TimeUtils::getTimeStrSimple(double seconds)
{
    return inBuiltInWords(leadingAmounts(seconds).constFirst(), Case::Accusative);
}

QString TimeUtils::getFormatTime(double seconds)
{
    const int total = std::max(wholeSeconds(seconds), 0);
    const int hours = total / secondsPerHour;
    const QString rest =
        fillZero(total % secondsPerHour / secondsPerMinute) + u':' + fillZero(total % secondsPerMinute);
    // Hours are padded here because `fillZero` would cut 100 down to "00". So 65 gives "01:05",
    // 3725 gives "01:02:05", and negative input "00:00".
    return hours > 0 ? u"%1:%2"_s.arg(hours, 2, 10, QChar(u'0')).arg(rest) : rest;
}

QString TimeUtils::getDateStr(double milliseconds, bool withTime)
{
    const QDateTime time = localTime(milliseconds);
    if (!time.isValid())
        return {};
    const QString day = dayAndMonth(time.date());
    return withTime ? u"%1 %2 %3"_s.arg(day, Str::getBase("in"_key), time.toString(u"HH:mm")) : day;
}

QString TimeUtils::getDateShort(double milliseconds, bool withTime)
{
    // An invalid time formats as an empty text, so no check is needed.
    return localTime(milliseconds).toString(withTime ? u"dd.MM HH:mm"_s : u"dd.MM"_s);
}

QString TimeUtils::getFormatDateStr(double milliseconds)
{
    const QDate date = localTime(milliseconds).date();
    return date.isValid() ? dayAndMonth(date) + u' ' + QString::number(date.year()) : QString();
}

QString TimeUtils::fillZero(const QString &value, int width)
{
    // Also shortens, keeping the last `width` characters: at width 2, "7" becomes "07" and "123"
    // becomes "23".
    return value.rightJustified(width, u'0').right(width);
}

QString TimeUtils::fillZero(qint64 value, int width)
{
    return fillZero(QString::number(value), width);
}
