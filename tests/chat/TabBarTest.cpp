/*
 * Checks the row of room tabs: their order, which one is selected, when one is lit and what its
 * title says. Rooms are opened and closed as the server would do it, and row() turns the bar into
 * a string such as "-1 1* 2!" to compare after each step.
 */
#include "app_support/ChatTest.h"

namespace {

class TabBarTest : public ChatTest
{
protected:
    /// The ids from left to right; a star marks the selected tab and an exclamation mark one that is lit.
    static QString row()
    {
        QStringList ids;
        for (const auto &tab : chat().bar().tabs()) {
            const QXChatTab::State state = tab->state();
            ids += tab->room()->id() + (state == QXChatTab::State::Selected ? "*" : "")
                   + (state == QXChatTab::State::Flash ? "!" : "");
        }
        return ids.join(u' ');
    }

    static QStringList titles()
    {
        QStringList titles;
        for (const auto &tab : chat().bar().tabs())
            titles += tab->title();
        return titles;
    }
};

TEST_F(TabBarTest, OrdersAndSelectsRoomsAsTheyOpen)
{
    config().setTransKey("2");
    // New tabs go to the right end, but -1 goes to the front and -2 ahead of it. Room -1 is
    // selected on opening, until the room of the watched key 2 takes over.
    const QList<std::pair<QString, QString>> steps{
        {"1", "1"}, {"-1", "-1* 1"}, {"2", "-1 1 2*"}, {"-2", "-2 -1 1 2*"}, {"-3", "-2 -1 1 2* -3"}};
    for (const auto &[id, expected] : steps) {
        openRoom(id);
        EXPECT_EQ(row(), expected);
    }

    chat().bar().selectTabById("1");
    // Opening a room again moves its tab to the right end and keeps it selected.
    openRoom("1");
    EXPECT_EQ(row(), "-2 -1 2 -3 1*");
}

TEST_F(TabBarTest, ClosingTheSelectedRoomSelectsTheLeftmostOtherAndTheLastStaysInView)
{
    for (const char *id : {"-1", "1", "2", "3"})
        openRoom(id);
    chat().bar().selectTabById("2");

    server().send("removeChatRoom", "3");
    EXPECT_EQ(row(), "-1 1 2*");
    server().send("removeChatRoom", "2");
    EXPECT_EQ(row(), "-1* 1");
    server().send("removeChatRoom", "-1");
    server().send("removeChatRoom", "1");
    // With no tab left, the last room is still the current one, so its text stays in view.
    EXPECT_EQ(chat().bar().selectedTab(), nullptr);
    EXPECT_EQ(chat().currentRoom()->id(), "1");
}

TEST_F(TabBarTest, ATabFlashesForALineWorthReadingUntilItIsTapped)
{
    for (const char *id : {"-1", "1", "2"})
        openRoom(id);
    chat().bar().selectTabById("1");

    // None of these may light a tab: the general room, the selected room, type 8, a private line
    // for others, and a room that has no tab.
    say("-1", "general");
    say("1", "selected");
    say("2", "big", {{"msgType", 8}});
    say("2", "hidden", {{"priv", true}});
    say("9", "no tab");
    EXPECT_EQ(row(), "-1 1* 2");

    say("2", "hi");
    // A lit tab switches every 300ms, so it is read as on, off and on again.
    for (const char *expected : {"-1 1* 2!", "-1 1* 2", "-1 1* 2!"}) {
        EXPECT_EQ(row(), expected);
        advance(300ms);
    }

    chat().bar().tap(chat().bar().tabs()[2].get());
    chat().bar().tap(chat().bar().tabs()[1].get());
    // Both phases are checked, because a tab that still flashed would look unlit during one of
    // them.
    for (int phase = 0; phase < 2; ++phase, advance(300ms))
        EXPECT_EQ(row(), "-1 1* 2");
}

TEST_F(TabBarTest, TitlesFollowTheCountAndTheUser)
{
    for (const QString &id : QStringList{"-1", "-2", "-3", myId, "l_7", "2", "unknown"})
        openRoom(id);
    server().send("chatUserIn", "-1", nullptr, 12);
    // Rooms with a fixed name show their count, and channel 2 shows its name alone. The user's own
    // room has an empty title until the sign-in below, and so does an unknown id.
    EXPECT_EQ(titles(), (QStringList{"Баня (0)", "Общий (12)", "Полиция (0)", "", "Студия (0)", "Спорт", ""}));

    app().logOut();
    signIn();
    EXPECT_EQ(titles()[3], "Мой (0)");
}

TEST_F(TabBarTest, ABanOfTheClientDropsTheTabsAndTheClosedRooms)
{
    openRoom("-1");
    const std::weak_ptr closed = openRoom("1");
    server().send("removeChatRoom", "1");
    flushEvents();
    // A closed room is kept for a while, so it must still be alive here. Otherwise the last check
    // would pass without the ban doing anything.
    ASSERT_FALSE(closed.expired());

    server().send("banClient");

    EXPECT_EQ(row(), "");
    EXPECT_TRUE(closed.expired());
}

} // namespace
