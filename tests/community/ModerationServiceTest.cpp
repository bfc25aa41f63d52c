/*
 * Plays bans, penalties, votes and effects through the real popups against the service, and checks
 * that both sides agree. The client's button prices are compared with the coins the service takes,
 * and peers show what the other users receive. enterAs() signs in and starts watching, choose()
 * opens a popup from a seeded user's menu, and pay() taps a button in it, so a payment needs a
 * popup opened beforehand.
 */
#include "app_support/ChatTest.h"
#include "app_support/Menu.h"
#include "app_support/ServiceTest.h"
#include "chat/QXChat.h"
#include "core/translator/QXTranslator.h"

using namespace std::chrono_literals;

namespace {

class ModerationServiceTest : public ServiceTest
{
protected:
    void enterAs(const QString &name)
    {
        signInAs(name);
        watch();
    }

    void choose(const QString &name, const TextKey &row)
    {
        chooseInMenu(seededUser(name), row);
        settle();
    }

    /// Taps a price button, and checks that the service takes what the button said.
    void pay(const QString &button)
    {
        // Price and balance are read before the tap, since the popup may close on it. A button
        // that is not there gives 0, which would match an unchanged balance; the check for a price
        // above zero catches that.
        const int price = window().property(button, "price").toInt();
        const int before = me().money();
        window().tap(button);
        settle();
        EXPECT_GT(price, 0);
        EXPECT_EQ(before - me().money(), price) << button.toStdString() << ": " << shown().toStdString();
    }

    QString idOf(const QString &name) { return account(name).id; }
    // The reference points into the room's flow, so it is best used at once and fetched again
    // after new lines.
    static const RichParagraph &lastLine() { return *app().chat().currentRoom()->flow().paragraphs().back(); }
};

TEST_F(ModerationServiceTest, ABanShowsTheBarAndEitherBailLiftsIt)
{
    enterAs("member");
    Peer &moderator = join("moderator");
    EXPECT_EQ(moderator.call("ban", me().id(), 4, "1", false), 1);
    settle();
    EXPECT_EQ(me().banUser()->nick(), "Максим");
    EXPECT_TRUE(app().chat().isRoom("-2"));

    window().tap("outBan");
    window().tap("buy");
    settle();
    // The member began with 5000 coins, and 450 is the bail for 300 seconds at one and a half
    // coins each.
    EXPECT_EQ(me().money(), 5000 - 450);
    EXPECT_FALSE(window().find("outBan"));
    EXPECT_FALSE(app().chat().isRoom("-2"));

    // A second ban is needed because the first bail lifted the ban; this time a peer pays.
    moderator.call("ban", me().id(), 4, "1", false);
    EXPECT_EQ(join("vip").call("unban", me().id()), 0);
    settle();
    EXPECT_EQ(me().banTime(), 0);
    EXPECT_TRUE(lastLine().plainText().contains("залог вносит Виктория"));
    // The moderator who banned learns who paid: the second argument describes the sponsor.
    EXPECT_EQ(moderator.takeLast("unbanEnemy")[1]["id"], idOf("vip"));
}

TEST_F(ModerationServiceTest, TheServiceChargesWhatEachButtonSays)
{
    enterAs("sheriff");
    Peer &member = join("member");

    choose("member", "punish"_key);
    pay("penalty:3");
    EXPECT_EQ(account("member").fame, 320 - 40);
    EXPECT_EQ(lastLine().plainText(), "Светлана сечёт розгами участника  Андрей");

    choose("member", "menu_complain"_key);
    pay("buy");
    // The second argument is the new reputation. The sheriff's complaint weighs ten points, so 12
    // becomes 2.
    EXPECT_EQ(member.takeLast("appendRec")[1], 12 - 10);
    EXPECT_EQ(me().recs(), 7);

    choose("member", "turn_into_an_animal"_key);
    window().tap(notice("effects_good_guy"_key));
    pay("buy");
    EXPECT_EQ(member.takeLast("startEffect")[0]["type"], "effect_6");

    choose("member", "menu_ban"_key);
    pay("cameraBan");
    EXPECT_EQ(member.takeLast("updateCameraBanTime")[0], 1800);

    choose("denis", "menu_ban"_key);
    pay("ban:1");
    choose("member", "menu_ban"_key);
    window().tap("anonim");
    pay("ban:2");
    EXPECT_EQ(lastLine().plainText(), "Некто банит участника Андрей на 60 минут");
    // An anonymous ban must not give its author away: the chat message has no id for the sender,
    // and the ban notice names nobody.
    EXPECT_FALSE(member.takeLast("addMessage")[1]["from"].has("id"));
    EXPECT_TRUE(member.takeLast("updateBanTime")[1].isNone());

    choose("member", "menu_bail"_key);
    pay("buy");
    EXPECT_EQ(member.takeLast("updateBanTime")[0], 0);
}

TEST_F(ModerationServiceTest, AnEffectChangesLinesUntilItIsClearedOrRunsOut)
{
    enterAs("member");
    Peer &vip = join("vip");
    vip.call("useEffect", "effect_1", me().id());
    settle();
    // The link in the announcing line opens the popup that clears the effect. It stays open while
    // the message is sent, and pay("buy") further down uses it.
    ASSERT_TRUE(ChatTest::tapLink(lastLine()));
    app().connector().sendMessage("1", "привет");
    settle();
    EXPECT_EQ(lastLine().plainText(), "Андрей Ква-ква!");
    // Others receive the effect along with the message, so their clients can change the line too.
    EXPECT_EQ(vip.takeLast("addMessage")[1]["effect"]["type"], "effect_1");

    pay("buy");
    app().connector().sendMessage("1", "привет");
    settle();
    EXPECT_EQ(lastLine().plainText(), "Андрей привет");
    EXPECT_FALSE(vip.takeLast("addMessage")[1].has("effect"));

    vip.call("useEffect", "effect_1", me().id());
    settle();
    // The effect must still be there before each of the 123 one-second steps and gone after the
    // last, which pins down both ends of the countdown.
    for (int second = 0; second < 123; ++second) {
        ASSERT_TRUE(me().currentEffect());
        advance(1s);
        settle();
    }
    EXPECT_FALSE(me().currentEffect());
}

TEST_F(ModerationServiceTest, EveryAnnouncementAboutTheUserHasItsEffect)
{
    signInAs("member");
    watch();
    // Returns the number of lines an announcement adds. The flow is held by reference and counted
    // twice, so the current room must stay the same during the call.
    const auto linesAddedBy = [this](const QString &callback) {
        const RichFlow &flow = app().chat().currentRoom()->flow();
        const qsizetype before = flow.plainLines().size();
        announce("member " + callback);
        return flow.plainLines().size() - before;
    };
    EXPECT_EQ(linesAddedBy("startEffect"), 1);
    EXPECT_TRUE(me().currentEffect());
    EXPECT_EQ(linesAddedBy("endEffect"), 1);
    EXPECT_FALSE(me().currentEffect());
    EXPECT_EQ(linesAddedBy("addRec"), 1);
    EXPECT_EQ(me().recs(), 7);
    EXPECT_EQ(linesAddedBy("appendRec"), 1);
    EXPECT_EQ(me().myrecs(), 22);
    // One announcement can add two lines, and the next one adds none.
    EXPECT_EQ(linesAddedBy("petBeaten"), 2);
    EXPECT_EQ(linesAddedBy("appendPet"), 0);
    announce("member updateBanTime");
    EXPECT_EQ(me().banTime(), 600);
}

TEST_F(ModerationServiceTest, TheAdministratorsToolsLastBeyondThePopup)
{
    enterAs("admin");
    Peer &member = join("member");
    choose("member", "menu_ban"_key);
    window().tap("virtualOn");
    // The first tap opens the list at its present value, the second picks the new one.
    window().tap(notice("auto_clone"_key));
    window().tap(notice("clone"_key));
    settle();
    // 13 is the refusal to let clones vote, so the setting has reached the service and not just
    // the popup.
    EXPECT_EQ(member.call("appendRec", true, idOf("olga"), false), 13);

    popuper().hide();
    // A fresh popup has to learn both settings from the service, which shows that they were
    // stored.
    choose("member", "menu_ban"_key);
    EXPECT_TRUE(window().shows(notice("ban_camera_is_virtual"_key)));
    EXPECT_EQ(window().property("cloneChoice", "currentIndex"), 1);
    window().tap("hardBan");
    settle();
    EXPECT_EQ(member.take("banClient").size(), 1);
    EXPECT_TRUE(account("member").isLockedOut);
}

} // namespace
