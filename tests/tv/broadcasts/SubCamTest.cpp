/*
 * Plays both directions of a request to add a camera: another user's, which is accepted, declined,
 * ignored or left to its countdown, and the user's own, which waits for an answer. Server
 * callbacks open and close the popups, while taps lead to addSubCam or unquestSubCam calls. Those
 * calls are counted over a whole test, so a count also proves that the other steps sent nothing.
 */
#include "app_support/AppTest.h"
#include "tv/broadcasts/SubCamPopup.h"

namespace {

struct SubCam : AppTest {
    SubCam() { signIn(); }

    // Another user asks to add a camera; await() is the opposite case, in which the user has asked
    // and waits.
    void request(const QString &nick = u"Борис"_s) { server().send("onQuestSubCam", records::user(nick)); }
    void await() { server().send("onMeQuestSubCam", records::user(u"Борис"_s)); }

    const QString borisId = records::idOf(u"Борис"_s);
};

TEST_F(SubCam, AcceptingClosesTheRequestAndTellsOfARefusalLater)
{
    // The code is the server's reply to addSubCam. An empty text means that the code is passed
    // over in silence, as 7 and 9 are.
    const std::pair<int, QString> outcomes[] = {
        {2, notice("you_banned_and_you_cant_add_camera_to_someone"_key)},
        {3, notice("room_closed_and_youre_not_invited"_key)},
        {4, notice("youve_tried_to_add_camera"_key)},
        {5, notice("cant_add_camera_in_your_chat"_key)},
        {6, notice("your_camera_banned"_key)},
        {7, {}},
        {8, notice("cant_accommodate_more_cameras"_key)},
        {9, {}},
        {12, guestNotice()},
        {13, guestNotice()},
    };
    for (const auto &[code, outcome] : outcomes) {
        request();
        window().tap("accept");
        // Completes pending deletions before the reply comes, so that handling it cannot depend on
        // the popup that accepting has closed.
        flushEvents();
        EXPECT_EQ(server().last("addSubCam").arguments, Value::list({borisId}));
        server().reply("addSubCam", code);
        EXPECT_EQ(shown(), outcome) << code;
        popuper().hideAll();
    }
    // Accepting closes the popup too, but must not be reported as declining.
    EXPECT_EQ(server().count("unquestSubCam"), 0);
}

TEST_F(SubCam, ClosingDeclinesOrWithdrawsButBackTellsTheServerNothing)
{
    // The flag tells the server whose request ends: false declines another user's, true withdraws
    // one's own. The exit button does the same as the named button in both popups.
    const std::pair<const char *, bool> controls[] = {
        {"decline", false}, {"exitBut", false}, {"withdraw", true}, {"exitBut", true}};
    for (const auto &[control, isOwn] : controls) {
        isOwn ? await() : request();
        window().tap(control);
        EXPECT_EQ(server().last("unquestSubCam").arguments, Value::list({borisId, isOwn})) << control;
        EXPECT_EQ(shown(), "");
    }
    request();
    Q_EMIT platform.device().keyPressed(Device::Key::Back);
    EXPECT_EQ(shown(), "");
    // One call for each of the four controls above and none for the Back key.
    EXPECT_EQ(server().count("unquestSubCam"), 4);
}

TEST_F(SubCam, IgnoringDeclinesAndSilencesThatUserOnly)
{
    request();
    window().tap("ignore");
    // Ignoring has to outlast a new sign-in. The repeated request is dropped without a second
    // refusal, so the count stays at one.
    signIn();
    request();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(server().count("unquestSubCam"), 1);

    request(u"Вера"_s);
    EXPECT_EQ(shown(), "QXPopUpAcceptSubCam");
}

// The whole wait is 15 seconds: 7.5 leave one half, and 14.85 leave 0.15, which is 1 percent.
// Being covered holds the value at 50, and being uncovered starts again from 100. At zero the
// popup stays open and the server is told nothing.
TEST_F(SubCam, TheCountdownStopsWhileCoveredStartsAfreshAndEndsInNothing)
{
    request();
    const SubCamPopup *popup = current<SubCamPopup>();
    advance(7500ms);
    EXPECT_EQ(window().property("countdown", "value"), 0.5);

    app().showSystemPopUp(u"cover"_s);
    advance(5s);
    EXPECT_EQ(popup->waitPercent(), 50);
    popuper().hide();
    EXPECT_EQ(popup->waitPercent(), 100);

    advance(14850ms);
    EXPECT_EQ(popup->waitPercent(), 1);
    advance(1min);
    EXPECT_EQ(popup->waitPercent(), 0);
    EXPECT_TRUE(popup->onDisplay());
    EXPECT_EQ(server().count("unquestSubCam"), 0);
}

TEST_F(SubCam, TheServerEndsOnlyTheCurrentRequestOfTheUserItNames)
{
    // Vera's request covers Boris's. Ending his while it is covered changes nothing, so one popup
    // still waits beneath; ending hers uncovers his.
    request();
    request(u"Вера"_s);
    server().send("onUnquestSubCam", borisId);
    EXPECT_EQ(popuper().queue().size(), 1);

    server().send("onUnquestSubCam", records::idOf(u"Вера"_s));
    ASSERT_TRUE(current<SubCamPopup>());
    EXPECT_EQ(current<SubCamPopup>()->user()->id(), borisId);
    EXPECT_EQ(server().count("unquestSubCam"), 0);
}

TEST_F(SubCam, AnAnswerEndsTheWaitUnlessItIsCovered)
{
    await();
    // The answer names the user by nick, whereas onUnquestSubCam gives an id. Consent closes the
    // wait without a message.
    server().send("onMeUnquestSubCam", "Борис", true);
    EXPECT_EQ(shown(), "");

    await();
    app().showSystemPopUp(u"cover"_s);
    server().send("onMeUnquestSubCam", "Борис", false);
    EXPECT_EQ(shown(), "Борис не разрешает вам добавить камеру.");
    // The cover and the wait both remain beneath the refusal, since the answer closes only a wait
    // that is on top.
    EXPECT_EQ(popuper().queue().size(), 2);
    EXPECT_EQ(server().count("unquestSubCam"), 0);
}

TEST_F(SubCam, Gallery)
{
    showInGallery(u"subcam-request"_s, [this] {
        request();
        // Lets the countdown run for a while, so that the picture shows it partly used up.
        advance(4s);
    });
    showInGallery(u"subcam-wait"_s, [this] { await(); });
}

} // namespace
