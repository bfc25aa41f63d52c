/*
 * Checks the grid of channels from the table behind it to the pixels on the screen: the order and
 * choice of channels, the width of columns, the locking of tiles, the loading of pictures, and
 * scrolling. Channels are imported as the server would send them, picture requests wait in the
 * scripted HTTP until a test answers them with a plain colour, and the colour in the middle of a
 * tile tells whose picture it shows. Some tests let the VIP status run out on the simulated clock,
 * because the tiles and the list react to that at different moments.
 */
#include "app_support/AppTest.h"
#include "support/TestPicture.h"
#include "tv/QXLayout.h"
#include "tv/tvchannels/CamArrowModel.h"
#include "tv/tvchannels/CamsPartModel.h"
#include "tv/tvchannels/ChannelPicture.h"
#include "tv/tvchannels/PopUpNoTVChannelLevel.h"
#include "tv/tvchannels/TVChannels.h"
#include "tv/tvchannels/ViewSelectTVChannel.h"

namespace {

using testing::ElementsAre;

struct ChannelGrid : AppTest {
    static ViewSelectTVChannel &grid() { return app().qxlayout().general(); }

    static QStringList listed()
    {
        QStringList ids;
        // Reads the ids in the order of the grid; an entry that has no id property gives an empty
        // string.
        for (int row = 0; row < grid().camsProvider()->count(); ++row)
            ids << grid().camsProvider()->get(row)->property("id").toString();
        return ids;
    }

    static void addChannels(int count)
    {
        Value channels;
        // The ratings fall as the numbers rise, so among themselves the channels are listed as c0,
        // c1, c2.
        for (int number = 0; number < count; ++number)
            channels.set(u"c%1"_s.arg(number), records::channel(u"Канал %1"_s.arg(number), {{"rating", -number}}));
        app().tvChannels().importFMS(channels);
    }

    void answerPictures(const QString &ending, QColor colour)
    {
        // Lets the tiles send their requests first; one made later stays unanswered.
        window().settle();
        for (ScriptedHttp::Request &request : platform.http().requests) {
            if (request.handler && request.url.path().endsWith(ending))
                request.answer(pictureFile(colour, {32, 18}, "png"));
        }
    }

    QColor colourOf(const QString &target)
    {
        // Reads a single pixel, which is enough because the test pictures have one colour.
        return window().screenshot().pixelColor(window().rectOf(target).center().toPoint());
    }
};

TEST_F(ChannelGrid, ListsByLevelThenRatingAndOnlyTheOpenLevelToAnyoneButAVip)
{
    // Level outweighs rating: a VIP sees "free" of level 0 before "best", whatever its rating.
    // Others see a single level, so "free" is missing for them as well as "top".
    app().tvChannels().importFMS(Value::record({
        {"best", records::channel(u"А"_s, {{"rating", 2e7}})},
        {"free", records::channel(u"Б"_s, {{"level", 0}})},
        {"top", records::channel(u"В"_s, {{"level", 3}, {"rating", 99}})},
    }));
    EXPECT_THAT(listed(), ElementsAre("best", "1", "2"));

    signInAsVip();
    EXPECT_THAT(listed(), ElementsAre("free", "best", "1", "2", "3", "top"));

    advance(25h);
    EXPECT_EQ(listed().size(), 6) << "the end of the status rebuilds nothing";
    // It takes the next update from the server to rebuild the list without the VIP's channels.
    server().send("updateMoneyAndFame", 0, 500);
    EXPECT_THAT(listed(), ElementsAre("best", "1", "2"));
}

TEST_F(ChannelGrid, AColumnIsAtLeastFiftyMillimetresWideUnlessItIsTheOnlyOne)
{
    // The width is shared between the columns, less 20 for each: 720 / 2 - 20 is 340 and 1080 / 3
    // - 20 is 340. A width of 480 stays one column of 460, as two would be 220 each. Zero gives
    // zero, not a negative width.
    for (const auto &[gridWidth, columnWidth] : {std::pair{720, 340}, {480, 460}, {1080, 340}, {200, 180}, {0, 0}})
        EXPECT_EQ(grid().getColumnWidth(gridWidth), columnWidth) << gridWidth;
}

TEST_F(ChannelGrid, ATapPlaysTheChannel)
{
    window().tap("tile:2", Pointer::Touch);
    EXPECT_EQ(config().transKey(), "2");
    EXPECT_FALSE(window().find("channelGrid"));

    app().showSelectView();
    // As long as a tool tip needs to appear over a hovered tile, so one set off by the finger
    // would be seen.
    advance(1s);
    EXPECT_FALSE(window().find("over")) << "a finger leaves no highlight behind";
    EXPECT_FALSE(window().find("toolTip"));
}

TEST_F(ChannelGrid, OnlyTheKeyboardScrollsAHalfHiddenTileIntoSight)
{
    addChannels(5);
    const QRectF sight = window().rectOf("channelGrid");
    const QRectF tile = window().rectOf("tile:c0");
    // The test means something only if the tile is cut by the edge of the grid, so the layout is
    // checked first.
    ASSERT_TRUE(sight.intersects(tile) && !sight.contains(tile));

    // Near the tile's top left corner, since its middle may lie out of sight.
    window().tap(tile.topLeft().toPoint() + QPoint(50, 10));
    EXPECT_EQ(config().transKey(), "c0");
    app().showSelectView();
    // Neither the tap nor the way back has moved the grid.
    EXPECT_EQ(window().rectOf("tile:c0"), tile);

    // Tab moves the focus from this tile to c0, and that has to scroll c0 fully into sight.
    window().find("tile:2")->forceActiveFocus();
    window().press(Qt::Key_Tab);
    EXPECT_TRUE(sight.contains(window().rectOf("tile:c0")));
}

TEST_F(ChannelGrid, ATileLocksWithinASecondOfTheEndOfTheVipStatusAndIsThenRefused)
{
    signInAsVip({{"vipDuration", 5500}});
    window().resize({1280, 800});
    answerPictures(u".jpg"_s, Qt::red);
    EXPECT_EQ(window().property("tile:3", "state"), "normal");

    // The status ends after 5.5 s, so the tile has half a second to lock.
    advance(6s);
    EXPECT_EQ(window().property("tile:3", "state"), "lock");
    // A locked tile's picture loses most of its colour, while the popup opened by the tap below
    // shows it in full red.
    EXPECT_LT(colourOf("tile:3").saturationF(), 0.3);
    EXPECT_EQ(colourOf("tile:1"), QColor(Qt::red));
    window().hover("tile:3");
    advance(1s);
    EXPECT_TRUE(window().shows(u"Кино - доступен только для VIP"_s));

    window().tap("tile:3");
    ASSERT_TRUE(current<PopUpNoTVChannelLevel>());
    EXPECT_EQ(colourOf("bitmap"), QColor(Qt::red));
    EXPECT_TRUE(config().transKey().isEmpty());

    // The king gets the channel without the VIP status, and the tile follows within a second.
    config().setKingId(myId);
    advance(1s);
    EXPECT_EQ(window().property("tile:3", "state"), "normal");
}

TEST_F(ChannelGrid, APictureNeverShowsItsFormerChannel)
{
    ChannelPicture picture;
    picture.setChannelId(u"1"_s);
    picture.setChannelId(u"2"_s);
    // The reply to the first request arrives when the picture already belongs to channel 2, so it
    // must not be shown.
    platform.http().requests.at(0).answer(pictureFile(Qt::red));
    EXPECT_FALSE(picture.isLoaded());

    // The late reply was kept all the same: channel 1 is there at once, and channel 2 still has
    // none.
    picture.setChannelId(u"1"_s);
    EXPECT_TRUE(picture.isLoaded());
    picture.setChannelId(u"2"_s);
    EXPECT_FALSE(picture.isLoaded());
}

TEST_F(ChannelGrid, TwoHundredChannelsFetchOnlyWhatIsNearSightAndDrawNothingWhileIdle)
{
    addChannels(200);
    window().resize({1280, 800});
    answerPictures(u".jpg"_s, Qt::blue);
    // Far fewer requests than the two hundred channels, as tiles well out of sight must not fetch.
    EXPECT_LE(platform.http().requests.size(), 24);

    // What the pictures and the passing time changed is drawn, and from then on nothing moves, whatever time passes:
    // not one frame over a stretch in which a spinner would turn two dozen steps, and anything on a timer of a few
    // times a second would draw several frames.
    advance(10s);
    // Takes up the frames still due from the time that has passed, so the count below starts from
    // rest.
    std::ignore = window().framesWithin(0ms);
    EXPECT_EQ(window().framesWithin(2s), 0);
    app().tvChannels().getChannel(u"1"_s)->setShowTitle(u"Погода"_s);
    // A changed title costs exactly one frame.
    EXPECT_EQ(window().framesWithin(0ms), 1);
}

TEST_F(ChannelGrid, TilesFollowTheirChannelsThroughAScrollAndARebuildReturnsToTheTop)
{
    addChannels(200);
    answerPictures(u".jpg"_s, Qt::blue);
    const double top = window().rectOf("tile:1").top();

    QMetaObject::invokeMethod(window().find("channelGrid"), "positionViewAtEnd");
    // Only the last channel is answered. Its neighbour must not show the blue of a channel whose
    // tile it may have taken over during the scroll.
    answerPictures(u"/c199.jpg"_s, Qt::red);
    EXPECT_EQ(colourOf("tile:c199"), QColor(Qt::red));
    EXPECT_NE(colourOf("tile:c198"), QColor(Qt::blue));

    // Signing in rebuilds the list, which returns the grid to the top with the pictures in place.
    signIn();
    EXPECT_EQ(window().rectOf("tile:1").top(), top);
    EXPECT_EQ(colourOf("tile:1"), QColor(Qt::blue));
}

TEST_F(ChannelGrid, AChannelOutlivesTheLoadedListThatDropsIt)
{
    TVChannels &table = app().tvChannels();
    // A QPointer becomes null when its object is deleted, so it can tell whether the channel is
    // still alive.
    const QPointer<TVChannel> unlisted = table.getChannel(u"3"_s);
    // A load that brought nothing leaves the table as it was.
    table.onLoad(std::nullopt);
    EXPECT_EQ(table.getChannel(u"3"_s), unlisted);

    table.onLoad(R"(<channels><channel id="a"/></channels>)"_ba);
    // A deletion left to the event loop would happen here, before the check that the dropped
    // channel still exists.
    window().settle();
    EXPECT_THAT(table.channels().keys(), ElementsAre("a"));
    EXPECT_TRUE(unlisted);
}

TEST_F(ChannelGrid, SectionHeadersAndPageArrowsHaveTheirOwnRenderers)
{
    window().resize({1280, 800});
    // Sets the rows by hand to have an arrow, a section header, a channel and another arrow side
    // by side.
    grid().setCams({grid().topArrow(), makeShared<CamsPartModel>(1, u"Фильмы"_s, u"crown"_s),
                    app().tvChannels().channels().first(), grid().bottomArrow()});
    EXPECT_THAT(window().texts(), testing::IsSupersetOf({notice("tv_previous_page"_key), u"Фильмы"_s, u"Первый"_s,
                                                         notice("tv_next_page"_key)}));
    showInGallery(u"grid-sections"_s);

    // Rebuilds the rows from the table, so the header set by hand disappears.
    grid().updateTVChannels();
    EXPECT_FALSE(window().shows(u"Фильмы"_s));
    EXPECT_TRUE(window().find("tile:2"));
}

TEST_F(ChannelGrid, Gallery)
{
    // The status ends before the picture is taken, so the tiles of higher channels are shown
    // locked.
    signInAsVip({{"vipDuration", 500}});
    addChannels(3);
    window().resize({1280, 800});
    advance(1s);
    // The ending fits channel c1 as well as channel 1. Tiles left unanswered show how the grid
    // looks without a picture.
    answerPictures(u"1.jpg"_s, QColor(0x2b6fd6));
    answerPictures(u"3.jpg"_s, QColor(0xbd5a14));
    showInGallery(u"grid"_s);
    showInGallery(u"channel-level"_s, [] { app().play(u"3"_s); });
    showInGallery(u"grid-empty"_s, [] { grid().setCams({}); });
}

} // namespace
