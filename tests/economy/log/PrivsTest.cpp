/*
 * Reads the private message log in its several line forms and walks through clearing it. A line
 * names one party by id, and the log's owner is the other; lines whose party cannot be resolved
 * are not drawn. Clearing goes from the link through a confirmation popup to the server, whose
 * consent leads to a new fetch. The remaining tests delay, refuse or cut off that exchange.
 */
#include "economy/log/LogTest.h"
#include "economy/log/PagePrivs.h"
#include "economy/log/PopUpPrivs.h"
#include "economy/log/PopUpPrivsClearAccept.h"

namespace {

class PrivsTest : public LogTest
{
protected:
    void openOwnLog()
    {
        open<PopUpPrivs>({}, me().shared_from_this());
        // A bare id is the sender writing to the owner; ">" before the id means that the owner
        // wrote to that user.
        serve({"10.0.0.1\t" + boris + "\t" + stamp + "\tПридёшь завтра на финал? *smile*",
               "10.0.0.2\t>" + boris + "\t" + stamp + "\tОбязательно, займи мне место поближе"});
    }
};

TEST_F(PrivsTest, EachFormGivesThePartiesTheAddressAndTheDate)
{
    signInAsAdmin();
    const QXUserPtr owner = user("Ольга", {{"online", false}});
    open<PopUpPrivs>({}, owner);
    // Ten lines give seven paragraphs: the empty one, the one without an id and the stranger's are
    // dropped. An id may run straight into its stamp, text stuck to an id is ignored, and a field
    // that is no stamp leaves the message undated. A tab within the message becomes a space.
    serve({
        ">" + boris + stamp + "\ttwo",
        "ip\t" + vera + stamp + "\tthree",
        "ip\t>" + boris + "rest\t" + stamp + "\tfour",
        vera + "\tip\tunread\t" + stamp + "\tfive",
        "",
        "no id\there",
        "ip\t" + QString(32, u'z') + "\t" + stamp + "\tfrom a stranger",
        "ip\t" + vera + "\tsoon\tundated",
        boris + stamp,
        vera + "\tip\tunread\t" + stamp + "\tsix\tseven",
    });

    const QString dated = "   " + date + "   ";
    EXPECT_EQ(drawn(), (QStringList{
                           "Ольга пишет участнику Борис" + dated + "two",
                           "Вера (ip) пишет участнику Ольга" + dated + "three",
                           "Ольга (ip) пишет участнику Борис" + dated + "four",
                           "Вера (ip) пишет участнику Ольга" + dated + "five",
                           "Вера (ip) пишет участнику Ольга undated",
                           "Борис пишет участнику Ольга" + dated,
                           "Вера (ip) пишет участнику Ольга" + dated + "six seven",
                       }));
    EXPECT_FALSE(owner->online());
    // The link is offered in one's own log only, not even to an administrator in another's.
    EXPECT_FALSE(window().find("clearLink"));
}

TEST_F(PrivsTest, ClearingClosesTheConfirmationAndFetchesTheLogAgain)
{
    signIn();
    openOwnLog();
    window().tap("clearLink");
    window().tap("sellBut");
    // Tapped again before the reply, the button must not send a second request.
    window().tap("sellBut");
    EXPECT_EQ(server().count("clearPrivs"), 1);
    EXPECT_EQ(server().last("clearPrivs").arguments, Value::list());

    server().reply("clearPrivs", 0);
    // The consent alone does not empty the page; the old lines stay until the new fetch is
    // answered.
    EXPECT_EQ(drawn().size(), 2);
    serve({});
    EXPECT_TRUE(window().shows("Личных сообщений нет"));
}

TEST_F(PrivsTest, ARefusalShowsTheNoCoinsPopupAndALateReplyClosesNothing)
{
    popuper().open<PopUpPrivsClearAccept>()->clear();
    server().reply("clearPrivs", 1);
    EXPECT_EQ(shown(), noCoinsNotice());
    // The refused confirmation is closed, not left waiting beneath the notice.
    EXPECT_TRUE(popuper().queue().empty());

    popuper().open<PopUpPrivsClearAccept>()->clear();
    // Hides the confirmation while its call is pending, which uncovers the notice from before. The
    // late consent must not close that one.
    popuper().hide();
    flushEvents();
    server().reply("clearPrivs", 0);
    EXPECT_EQ(shown(), noCoinsNotice());
}

TEST_F(PrivsTest, AClearingThatCannotLeaveLeavesItsButtonUsable)
{
    const auto confirmation = popuper().open<PopUpPrivsClearAccept>();
    server().end();
    confirmation->clear();
    // Without a connection no reply will come to end the busy state, so it must not be left on.
    EXPECT_FALSE(confirmation->busy());
    EXPECT_EQ(shown(), "PopUpPrivsClearAccept");
}

TEST_F(PrivsTest, AnOlderAnswerDoesNotReplaceANewerOne)
{
    open<PopUpPrivs>();
    ScriptedHttp::Request &slow = grantTicket();
    // Covering and uncovering this popup starts a second fetch, which serve() then answers ahead
    // of the slow one.
    app().showSystemPopUp("cover");
    popuper().hide();
    serve({});

    slow.answer((boris + stamp + "\tcleared since").toUtf8());
    // Only the newer answer asked for users; the older was dropped before that step.
    EXPECT_EQ(server().count("getChatUsers"), 1);
    EXPECT_EQ(page().list(), QStringList());
}

TEST_F(PrivsTest, ALogOfMessagesWithUnknownUsersCanStillBeCleared)
{
    signIn();
    open<PopUpPrivs>({}, me().shared_from_this());
    serve({"no id", ""});
    // Neither line holds an id, so there is nothing to clear. Below, an id of an unknown user
    // draws nothing either, yet keeps the link enabled.
    EXPECT_EQ(window().property("clearLink", "enabled"), false);

    open<PopUpPrivs>({}, me().shared_from_this());
    serve({QString(32, u'z') + stamp + "\tfrom a deleted account"});
    EXPECT_EQ(drawn(), QStringList());
    window().tap("clearLink");
    EXPECT_EQ(shown(), "PopUpPrivsClearAccept");
}

TEST_F(PrivsTest, Gallery)
{
    signIn();
    showInGallery("privs", [this] { openOwnLog(); });
    showInGallery("privs-framed", [this] {
        openOwnLog();
        dynamic_cast<PagePrivs &>(page()).setBg(true);
        EXPECT_TRUE(window().property("tArea", "visibleText").toString().contains("финал"));
    });
    showInGallery("privs-empty", [this] {
        open<PopUpPrivs>();
        serve({});
    });
    showInGallery("privs-clear", [] { popuper().open<PopUpPrivsClearAccept>(); });
}

} // namespace
