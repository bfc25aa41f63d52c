/*
 * Checks the popups around the main view: the menu, the request for a rating, and the agreement
 * together with the handler that catches a first click. Keys and taps go in through the scripted
 * device and the window, and the results are read from the popup on top, the calls to the server,
 * and the addresses the device was told to open. Popups lie in a stack, so hiding one brings back
 * the one beneath.
 */
#include "app_support/AppTest.h"
#include "tv/QXLayout.h"
#include "tv/shell/FirstClickHandler.h"
#include "tv/shell/PopUpMainMenu.h"
#include "tv/shell/PopUpNeedYourVote.h"
#include "tv/shell/PopUpStart.h"

#include <QQuickWindow>

namespace {

using testing::ElementsAre;

struct Shell : AppTest {
    void pressMenu() { Q_EMIT platform.device().keyPressed(Device::Key::Menu); }

    void choose(const QString &entry)
    {
        pressMenu();
        window().tap(entry);
    }
};

TEST_F(Shell, TheMenuKeyCoversAnyPopupButTheMenuItself)
{
    app().showSystemPopUp(u"beneath"_s);
    pressMenu();
    // The second press must not put another menu on the stack, or it would be found over the popup
    // beneath at the end.
    pressMenu();
    window().tap("program");
    EXPECT_EQ(shown(), "PopUpTVProgram");
    popuper().hide();
    EXPECT_EQ(shown(), "beneath");
}

TEST_F(Shell, TheMenuLeadsToTheGridToSupportAndOut)
{
    app().play(u"1"_s);
    choose("grid");
    EXPECT_EQ(app().qxlayout().state(), QXLayout::SelectCam);
    // Going to the grid also gives up the channel that was being watched.
    EXPECT_TRUE(config().transKey().isEmpty());
    EXPECT_EQ(shown(), "");

    choose("support");
    EXPECT_THAT(platform.device().openedAddresses,
                ElementsAre(QUrl("http://account.test/mainpage/page/support?app=vq")));
    EXPECT_EQ(shown(), "");

    choose("exit");
    EXPECT_TRUE(platform.device().hasExited);
}

TEST_F(Shell, ARatingIsAskedForAtEveryInitOfTheThirdStartOnly)
{
    restart();
    EXPECT_EQ(shown(), "");

    // The fixture's own start is the first, so this restart makes the third. The one at the end is
    // the fourth, which asks for nothing.
    restart();
    sendInit();
    window().tap("vote");
    EXPECT_THAT(platform.device().openedAddresses, ElementsAre(QUrl("market://details?id=tv.vorlano.ru")));
    EXPECT_EQ(shown(), "PopUpNeedYourVote");

    restart();
    EXPECT_EQ(shown(), "");
}

TEST_F(Shell, TheAgreementIsAcceptedOnlyWithItsBoxTicked)
{
    popuper().open<PopUpStart>();
    // Taken right after the popup opens, so the latest request is the one for the agreement's
    // text.
    ScriptedHttp::Request &request = platform.http().requests.back();
    EXPECT_EQ(request.url, QUrl("http://account.test/mainpage/page/contract_ru"));
    request.answer("<b>Правила</b>");

    // Without the tick a notice covers the agreement and nothing is sent to the server.
    window().tap("confirm");
    EXPECT_EQ(shown(), notice("you_must_accept_agreement"_key));
    EXPECT_EQ(server().count("acceptOffer"), 0);

    // The agreement is still beneath the notice with its text, so it can be ticked and confirmed
    // now.
    popuper().hide();
    EXPECT_TRUE(window().shows(u"<b>Правила</b>"_s));
    window().tap("accept");
    window().tap("confirm");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(server().count("acceptOffer"), 1);
}

TEST_F(Shell, TheFirstClickHandlerStopsOneClickOfAUserWhoHasNotAccepted)
{
    FirstClickHandler handler;
    window().window().installEventFilter(&handler);
    // The click is swallowed: the agreement opens and the application does not exit. The next
    // click already passes through to the popup's own button.
    window().tap("exitButton");
    EXPECT_EQ(shown(), "PopUpStart");
    EXPECT_FALSE(platform.device().hasExited);
    window().tap("exitBut");
    EXPECT_EQ(shown(), "");

    server().send("acceptOffer", records::serverTime);
    // Installed again so that the handler sees the next click. With the offer accepted it lets
    // that click through, and the application exits.
    window().window().installEventFilter(&handler);
    window().tap("exitButton");
    EXPECT_TRUE(platform.device().hasExited);
}

TEST_F(Shell, Gallery)
{
    showInGallery(u"main-menu"_s, [this] { pressMenu(); });
    showInGallery(u"vote"_s, [] { popuper().open<PopUpNeedYourVote>(); });
    showInGallery(u"agreement"_s, [this] {
        popuper().open<PopUpStart>();
        // The text is repeated thirty times to show the popup with a long agreement.
        platform.http().requests.back().answer("Уважайте других зрителей и не нарушайте закон.\n\n"_ba.repeated(30));
    });
}

} // namespace
