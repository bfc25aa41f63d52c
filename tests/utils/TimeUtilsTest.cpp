/*
 * Checks the server clock and the wording of durations and dates. The expected texts depend on the
 * locale chain, which is Russian until speak() puts another locale in front, and each function has
 * its own grammatical forms and fallbacks.
 */
#include "utils/TimeUtils.h"

#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QDateTime>

using namespace TimeUtils;

namespace {

class TimeUtilsTest : public testing::Test
{
protected:
    // Russian stays behind the chosen locale as the fallback.
    void speak(const QString &locale) { platform.bundles().setLocaleChain({locale, u"ru_RU"_s}); }

    TestPlatform platform;
};

} // namespace

TEST_F(TimeUtilsTest, ServerTimeRunsOnFromTheLatestSettingForMonths)
{
    setServerTime(5e11);
    platform.clock().advance(1s);
    setServerTime(1e12);
    // Sixty days are 5,184,000,000 ms, more than a 32-bit integer holds, so an overflow would show
    // here.
    platform.clock().advance(60 * 24h);
    EXPECT_EQ(serverTime(), 1e12 + 60 * 86'400'000.0);
}

TEST_F(TimeUtilsTest, TellsDurationsInAtMostTwoUnits)
{
    const struct {
        double seconds;
        QString full;
        QString simple;
    } cases[] = {
        {0, "0 секунд", "0 секунд"},
        {1.9, "1 секунда", "1 секунду"},
        {60, "1 минута", "1 минуту"},
        {61, "1 минута 1 секунда", "1 минуту"},
        {125, "2 минуты 5 секунд", "2 минуты"},
        {7200, "2 часа 0 минут", "2 часа"},
        {86'400, "1 день 0 часов", "1 день"},
        {90'061, "1 день 1 час", "1 день"},
        {-125, "-5 секунд", "-5 секунд"},
        {qQNaN(), "0 секунд", "0 секунд"},
        {qInf(), "24855 дней 3 часа", "24855 дней"},
    };
    for (const auto &[seconds, full, simple] : cases) {
        EXPECT_EQ(getTimeStrRod(seconds), full);
        EXPECT_EQ(getTimeStrSimple(seconds), simple);
    }
}

TEST_F(TimeUtilsTest, TakesTheWordsOfEveryUnitFromTheBundle)
{
    EXPECT_EQ(getTimeStr(0), u"0 секунд"_s);
    // Here the second unit reads "секунду", where getTimeStrRod() has "секунда" for the same
    // count.
    EXPECT_EQ(getTimeStr(301), u"5 минут 1 секунду"_s);
    EXPECT_EQ(getTimeStr(176'400), u"2 дня 1 час"_s);
}

TEST_F(TimeUtilsTest, BuiltInWordsAreRussianInUkraineAndEnglishElsewhere)
{
    speak(u"uk_UA"_s);
    // 7260 s is 2 hours and 1 minute. getTimeStr() follows the locale, while getTimeStrRod() stays
    // Russian.
    EXPECT_EQ(getTimeStr(7260), u"2 години 1 хвилину"_s);
    EXPECT_EQ(getTimeStrRod(7260), u"2 часа 1 минута"_s);

    speak(u"en_US"_s);
    EXPECT_EQ(getTimeStrRod(7260), u"2 hours 1 minute"_s);
    EXPECT_EQ(getTimeStrSimple(21), u"21 seconds"_s);
}

TEST_F(TimeUtilsTest, WritesClockLikeDurations)
{
    // Fractions are cut off and not rounded, so 59.9 does not become a minute. Hours appear only
    // when there are any and may take more than two digits; negative durations read as zero.
    EXPECT_EQ(getFormatTime(59.9), u"00:59"_s);
    EXPECT_EQ(getFormatTime(3599), u"59:59"_s);
    EXPECT_EQ(getFormatTime(3661), u"01:01:01"_s);
    EXPECT_EQ(getFormatTime(360'000), u"100:00:00"_s);
    EXPECT_EQ(getFormatTime(-5), u"00:00"_s);
}

TEST_F(TimeUtilsTest, WritesDatesInLocalTimeAndTheCurrentLanguage)
{
    // Built from local time, so the expected texts hold in whatever time zone the test runs.
    const auto instant = static_cast<double>(QDateTime({2024, 3, 5}, {9, 7}).toMSecsSinceEpoch());
    EXPECT_EQ(getDateStr(instant), u"5 марта в 09:07"_s);
    EXPECT_EQ(getDateShort(instant), u"05.03 09:07"_s);
    EXPECT_EQ(getDateShort(instant, false), u"05.03"_s);
    EXPECT_EQ(getFormatDateStr(instant), u"5 марта 2024"_s);

    speak(u"uk_UA"_s);
    EXPECT_EQ(getDateStr(instant, false), u"5 березня"_s);
}

TEST_F(TimeUtilsTest, WritesNothingForANumberThatIsNoInstant)
{
    // The last number is finite but far beyond a 64-bit count of milliseconds.
    for (const double number : {qQNaN(), qInf(), -1e300})
        EXPECT_EQ(getDateStr(number) + getDateShort(number) + getFormatDateStr(number), QString()) << number;
}

TEST_F(TimeUtilsTest, FillZeroGivesExactlyTheWidth)
{
    EXPECT_EQ(fillZero(5), u"05"_s);
    // A longer number loses its leading digits, so the width holds in both directions.
    EXPECT_EQ(fillZero(123), u"23"_s);
    EXPECT_EQ(fillZero(7, 4), u"0007"_s);
    EXPECT_EQ(fillZero(QString()), u"00"_s);
}
