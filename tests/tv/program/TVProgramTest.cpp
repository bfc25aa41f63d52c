/*
 * Checks the list of shows built from the server's programme, and then the popup that displays it.
 * The first tests call TVShow::listFromFMS directly with a record of start seconds and titles, and
 * compare the order, the local times and the marks for past and on air. The others open the popup
 * over a watched channel, answer getTVProgram and look at the window. Two clocks matter
 * throughout: the server's decides what has started, the device's decides the time shown.
 */
#include "app_support/AppTest.h"
#include "tv/program/PopUpTVProgram.h"
#include "tv/tvchannels/TVChannels.h"
#include "utils/WordUtils.h"

#include <QDateTime>

namespace {

using testing::ElementsAre;

/// Noon in the device's time zone.
const qint64 noon = QDateTime({2024, 3, 5}, {12, 0}).toSecsSinceEpoch();

/// The shows at these seconds from noon as "time phase", read at noon on a device that is that far ahead.
QStringList linesOf(std::initializer_list<int> starts, double deviceLead = 0)
{
    Value programme;
    for (const int start : starts)
        programme.set(QString::number(noon + start), "title");

    // The list takes both clocks in milliseconds, the server's first, while the programme's keys
    // are in seconds.
    const double now = double(noon) * 1000;
    QStringList lines;
    for (const TVShow &show : TVShow::listFromFMS(programme, now, now + deviceLead * 1000))
        lines << show.start + (show.isPast ? u" past"_s : u""_s) + (show.isOnAir ? u" on air"_s : u""_s);
    return lines;
}

TEST(TVShows, AreInTheOrderOfTimeAndTheLastToHaveStartedIsOnAir)
{
    // The starts are given out of order. 09:00 is past because 11:00 has started after it, and
    // 12:30 is still to come.
    EXPECT_THAT(linesOf({1800, -10800, -3600}), ElementsAre("09:00 past", "11:00 on air", "12:30"));
    // A show that starts at this very moment has not started yet, so nothing is on air.
    EXPECT_THAT(linesOf({0, 300}), ElementsAre("12:00", "12:05"));
    EXPECT_THAT(linesOf({-120, -60}), ElementsAre("11:58 past", "11:59 on air"));
}

TEST(TVShows, StartByTheDevicesClockButPassByTheServers)
{
    // The lead is cut to whole seconds: 29 + 90 is 119 s, still 12:01, and 30 + 90 is 120 s,
    // 12:02. Rounding up to 91 would move the first to 12:02.
    EXPECT_THAT(linesOf({29, 30}, 90.7), ElementsAre("12:01", "12:02"));
    // The cut is towards zero: -30 - 30 gives 11:59:00, where -31 would give 11:58:59. By the
    // server's clock the show began 30 s ago, hence on air.
    EXPECT_THAT(linesOf({-30}, -30.9), ElementsAre("11:59 on air"));
}

TEST(TVShows, WithoutAStartAreLeftOut)
{
    // One key is no number and one is out of range for a date. The third does not fit a signed
    // 32-bit integer and must still be kept, even though the server's time is not a number.
    const Value programme = Value::record({{"soon", "a"}, {"1e300", "b"}, {"4102444800", "c"}});
    const QList<TVShow> shows = TVShow::listFromFMS(programme, qQNaN(), 0);
    ASSERT_EQ(shows.size(), 1);
    EXPECT_EQ(shows[0].title, "c");
}

TEST(TVShows, OfAnOverlongProgrammeTheEarliestAreListedWithTheirTitlesCut)
{
    Value programme = Value::record();
    // One show more than the limit, a minute apart, so the latest is the one to be dropped.
    for (qsizetype index = 0; index <= qsizetype(TVShow::maxShows); ++index)
        programme.set(QString::number(noon + index * 60), QString(100'000, u't'));
    // Half a minute after the first start and before the second, which puts the first on air.
    const double now = double(noon + 30) * 1000;
    const QList<TVShow> shows = TVShow::listFromFMS(programme, now, now);
    ASSERT_EQ(shows.size(), qsizetype(TVShow::maxShows));
    EXPECT_EQ(shows.first().start, "12:00");
    EXPECT_TRUE(shows.first().isOnAir);
    EXPECT_EQ(shows.last().title.size(), WordUtils::maxLabelLength);
}

struct TVProgram : AppTest {
    void openAndAnswer()
    {
        app().play(u"1"_s);
        popuper().open<PopUpTVProgram>();
        Value programme;
        // Each start lies a minute before a full hour from the server's time, so number 0 began a
        // minute ago and is on air, with thirty shows before it.
        for (int hour = -30; hour < 30; ++hour) {
            programme.set(QString::number(qint64(records::serverTime / 1000) + hour * 3600 - 60),
                          hour == 2 ? u"Очень длинное название фильма, которому не хватит одной строки"_s
                                    : u"Передача %1."_s.arg(hour));
        }
        server().reply("getTVProgram", programme);
    }

    const QString unavailable = u"Телепрограмма недоступна"_s;
};

TEST_F(TVProgram, IsNotAskedForWithoutAChannelOrAProgrammeId)
{
    for (const QString &channelId : {QString(), u"2"_s}) {
        config().setTransKey(channelId);
        popuper().open<PopUpTVProgram>();
        EXPECT_TRUE(window().shows(unavailable));
    }
    EXPECT_EQ(server().count("getTVProgram"), 0);
}

TEST_F(TVProgram, IsAskedForOnceAndMayTurnOutEmpty)
{
    app().play(u"1"_s);
    popuper().open<PopUpTVProgram>();
    // Covering the popup and uncovering it again must not send a second request.
    app().showSystemPopUp(u"cover"_s);
    popuper().hide();
    EXPECT_EQ(server().count("getTVProgram"), 1);
    EXPECT_EQ(server().last("getTVProgram").arguments, Value::list({"1"}));
    EXPECT_TRUE(window().shows(u"Загружаю телепрограмму"_s));

    server().reply("getTVProgram", Value::null());
    EXPECT_TRUE(window().shows(unavailable));
}

TEST_F(TVProgram, TheTitleKeepsTheChannelsDirectionMarksToItsName)
{
    app().play(u"1"_s);
    app().tvChannels().getChannel(u"1"_s)->setTitle(u"\u202Eevil"_s);
    popuper().open<PopUpTVProgram>();
    // The name is wrapped in an isolate, U+2068 to U+2069, and its right-to-left override is
    // closed with U+202C before the isolate ends. Otherwise the override could turn the text
    // around the name.
    EXPECT_TRUE(window().shows(notice("tv_programme_of"_key).arg(u"\u2068\u202Eevil\u202C\u2069"_s)));
}

TEST_F(TVProgram, OpensAtTheShowOnAir)
{
    window().settle();
    openAndAnswer();
    EXPECT_TRUE(waitUntil([this] { return window().find(u"Передача 0."_s); }));
    // Thirty earlier shows stand above this one, so it is in sight only if the list was scrolled
    // to it.
    EXPECT_TRUE(window().rectOf("scroller").contains(window().rectOf(u"Передача 0."_s)));
}

TEST_F(TVProgram, Gallery)
{
    showInGallery(u"programme"_s, [this] { openAndAnswer(); });
}

} // namespace
