/*
 * Runs the chat panel as a loaded QML view and checks when it scrolls, how it answers the pointer,
 * tab taps, resizing and bans, and which notices it shows. The fixture signs in and opens room -1
 * before loading the view, so a test starts from a panel that already has a room. Tests feed lines
 * or server messages, move time with advance(), then read the scroll spy or the text visible in
 * the window. The last test fills the panel with many kinds of lines for gallery pictures.
 */
#include "app_support/ChatTest.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class PanelTest : public ChatTest
{
protected:
    PanelTest()
    {
        // The 100ms let a scroll brought by opening the room go by before the spy is cleared, so
        // the tests count from zero.
        signIn();
        openRoom("-1");
        advance(100ms);
        scrolls.clear();
        panel.load("QXChatView { chat: QX.chat }");
    }

    QString visibleText() { return panel.property("chatText", "visibleText").toString(); }

    void fillRoom(const QString &roomId)
    {
        for (int number = 1; number <= 100; ++number)
            say(roomId, u"слово "_s.repeated(number % 20) + u"#%1"_s.arg(number));
    }

    // Has to be declared before scrolls, whose initialiser uses it: members are initialised in
    // order of declaration.
    QXChatRender &area = chat().render().area();
    QSignalSpy scrolls{&area, &QXChatRender::scrollRequested};
    TestWindow panel;
};

TEST_F(PanelTest, LinesCloseTogetherGiveOneScrollAndAFloodDoesNotPutItOff)
{
    // Lines at 0, 30 and 60ms fall within one 100ms wait and share its scroll.
    for (int number = 0; number < 3; ++number, advance(30ms))
        say("-1", "hi");
    advance(1s);
    EXPECT_EQ(scrolls.count(), 1);

    for (int number = 0; number < 200; ++number, advance(5ms))
        say("-1", "hi");
    EXPECT_EQ(scrolls.count(), 1 + 10);
}

TEST_F(PanelTest, TheTextStandsStillWhileThePointerIsHeldDown)
{
    fillRoom("-1");
    advance(100ms);
    const QString held = visibleText();

    QTest::mousePress(&panel.window(), Qt::LeftButton, {}, {100, 300});
    say("-1", "new");
    advance(4s);
    QTest::mouseRelease(&panel.window(), Qt::LeftButton, {}, {100, 300});
    // The held text may move 2100ms after the release. This stops 1ms short and the next step adds
    // that 1ms, so a longer or shorter delay fails one of the checks.
    advance(2s + 99ms);
    EXPECT_TRUE(visibleText().startsWith(held.left(200)));

    scrolls.clear();
    advance(1ms);
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_TRUE(visibleText().endsWith("new"));
}

TEST_F(PanelTest, ATappedTabExpandsThePanelAndShowsItsRoomAtTheEnd)
{
    openRoom("2");
    fillRoom("2");
    for (const Pointer pointer : {Pointer::Touch, Pointer::Mouse}) {
        chat().bar().selectTabById("-1");
        chat().setIsHide(true);

        panel.tap("Спорт", pointer);
        EXPECT_FALSE(chat().isHide());
        // The panel expands at once, but its text area is shown later, within 100ms. This check
        // has to come before time moves.
        EXPECT_FALSE(area.isShown());
        advance(100ms);
        EXPECT_TRUE(area.isShown());
        EXPECT_TRUE(visibleText().endsWith("#100"));
    }
}

TEST_F(PanelTest, StaysAtTheEndThroughATurnOfTheDevice)
{
    fillRoom("-1");
    advance(100ms);
    for (const QSize size : {QSize(640, 150), QSize(360, 250), QSize(1280, 320)}) {
        // No time passes before the check, so the view must be at the end as soon as it has its
        // new size.
        panel.resize(size);
        EXPECT_TRUE(visibleText().endsWith("#100")) << size.width();
    }
}

TEST_F(PanelTest, TheSelectedTabIsBroughtIntoSight)
{
    for (const char *id : {"-2", "-3", "l_1", "l_2", "1", "2"})
        openRoom(id);
    // Set before the room opens, because opening the room of the watched key selects its tab, here
    // the rightmost of eight.
    config().setTransKey("3");
    openRoom("3");
    EXPECT_LE(panel.rectOf("Кино").right(), 360);

    chat().bar().selectTabById("-2");
    EXPECT_GE(panel.rectOf("Баня (0)").left(), 0);
}

TEST_F(PanelTest, TheBanBarCountsMinutesUpForAsLongAsTheBanLasts)
{
    EXPECT_FALSE(panel.find("outBan"));
    // Seconds are rounded up to minutes: 61 read as 2 and 60 as 1, while 0 removes the bar.
    // Without a user the wording names nobody.
    server().send("updateBanTime", 61, records::user("Борис"));
    EXPECT_TRUE(panel.shows("банит вас на 2 минуты"));

    server().send("updateBanTime", 60, nullptr);
    EXPECT_TRUE(panel.shows("Вас забанили на 1 минуту"));
    server().send("updateBanTime", 0, nullptr);
    EXPECT_FALSE(panel.find("outBan"));
}

TEST_F(PanelTest, ARoomWithoutLinesSaysSo)
{
    const QString notice = Str::getBase("chat_no_lines"_key);
    EXPECT_TRUE(panel.shows(notice));
    say("-1", "hi");
    EXPECT_FALSE(panel.shows(notice));
}

TEST_F(PanelTest, Gallery)
{
    const Value alice = records::user("Алиса");
    const Value vera = records::vip("Вера");
    const Value frog = Value::record({{"type", "effect_1"}, {"from", vera}});
    const ValueList history{
        line("Всем привет! *hi* Кто смотрит *c2* сегодня?"),
        line("Я! <b>Отличный</b> матч *good*", {{"from", vera}}),
        line("Соблюдаем правила", {{"from", records::user("Админ", {{"admin", true}})}}),
        line("и я здесь", {{"from", alice}}),
        line("это только между нами", {{"to", alice}, {"priv", true}}),
        line("", {{"effect", frog}}),
        line("", {{"msgType", 2}, {"to", vera}, {"banTime", 300}}),
        line("",
             {{"msgType", 3}, {"to", alice}, {"options", Value::record({{"presentId", "present_exclusive_deer"}})}}),
        line("", {{"msgType", 6}, {"to", vera}, {"options", Value::record({{"penaltyType", 3}})}}),
        line("спамит", {{"msgType", 16}, {"to", vera}}),
        line("", {{"msgType", 17}, {"effect", frog}}),
        line("", {{"msgType", 18}, {"effect", frog}}),
    };
    signInAsModerator();
    gallery::window("chat", panel, [&] {
        // The ban and the tabs are reset first, so the picture does not depend on what was set up
        // earlier.
        server().send("updateBanTime", 0, nullptr);
        server().send("updateBanTime", 290, records::user("Борис"));
        chat().bar().clear();
        openRoom("-1", history, {vera, records::user("Борис")});
        for (const char *id : {"-3", "1", "2"})
            openRoom(id);
        advance(100ms);
        // Comes while -1 is the selected tab, so that the tab of room 1 is lit in the picture.
        say("1", "hi");
    });

    server().send("updateBanTime", 0, nullptr);
    showInGallery("chat-under-video", [&] {
        app().play("1");
        chat().bar().clear();
        openRoom("-1");
        openRoom("1", history.mid(0, 8), {vera, records::user("Борис")});
        advance(100ms);
    });
}

} // namespace
