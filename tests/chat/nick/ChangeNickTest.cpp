/*
 * Checks the popup for changing a nick: its price, the request it sends, the characters it accepts
 * and its handling of replies. The viewer's rights choose between buyNick and changeNick, and the
 * role of the renamed user chooses the character rules. Tests sign in first, open the popup for a
 * nick, then type or paste and read the field and the button back as properties. A reply is
 * scripted after the request and either covers the popup with a notice or closes it.
 */
#include "app_support/AppTest.h"
#include "chat/menu/UserPopups.h"
#include "chat/nick/QXPopUpChangeNick.h"

namespace {

class ChangeNickTest : public AppTest
{
protected:
    static QXPopUpChangeNick &openFor(const QString &nick)
    {
        // Without this, popups of an earlier call would remain beneath the new one.
        popuper().hideAll();
        showWithUser<QXPopUpChangeNick>(user(nick));
        return *current<QXPopUpChangeNick>();
    }

    /// The price on the button, then the request that the button makes.
    QString offerFor(const QString &nick)
    {
        openFor(nick);
        window().type(u" Neo "_s);
        window().tap(u"changeNickBut"_s);
        return window().property(u"changeNickBut"_s, "price").toString() + u' ' + server().calls.back().name;
    }

    // Returns what is left in the field, so the result shows the filter at work on pasted text.
    QString keptOf(const QString &typed)
    {
        openFor(u"Борис"_s);
        window().paste(typed);
        return window().property(u"inputNick"_s, "text").toString();
    }
};

TEST_F(ChangeNickTest, RightsChooseThePriceAndTheRequest)
{
    signInAsModerator(Moder::sherif, {{"nickPrice", 300}});
    // Renaming somebody else costs a sheriff double, 2 * 300 = 600, and sends the user's id; their
    // own nick costs 300 and goes through buyNick without an id. The typed " Neo " is sent without
    // its spaces.
    EXPECT_EQ(offerFor(u"Борис"_s), "600 changeNick");
    EXPECT_EQ(server().last("changeNick").arguments, Value::list({"Neo", records::idOf(u"Борис"_s)}));
    EXPECT_EQ(offerFor(u"Алиса"_s), "300 buyNick");
    EXPECT_EQ(server().last("buyNick").arguments, Value::list({"Neo"}));
    EXPECT_TRUE(window().shows(notice("write_your_new_nickname"_key)));

    signInAsAdmin({{"nickPrice", 300}});
    // For an administrator both are free, and even their own nick goes through changeNick.
    EXPECT_EQ(offerFor(u"Борис"_s), "0 changeNick");
    EXPECT_EQ(offerFor(u"Алиса"_s), "0 changeNick");
}

TEST_F(ChangeNickTest, TheRoleOfTheRenamedUserChoosesTheCharacters)
{
    signInAsModerator(Moder::sherif);
    // For an ordinary user the stars are dropped, and the no-break space with the space after it
    // becomes one space. The length stops at 26.
    EXPECT_EQ(keptOf(u"★Ёж\u00A0 7★"_s), u"Ёж 7"_s);
    EXPECT_EQ(keptOf(QString(99, u'a')).size(), 26);

    // For the king the stars stay and the limit rises to 60, but the spaces are still merged.
    config().setKingId(records::idOf(u"Борис"_s));
    EXPECT_EQ(keptOf(u"★Ёж\u00A0 7★"_s), u"★Ёж 7★"_s);
    EXPECT_EQ(keptOf(QString(99, u'a')).size(), 60);
}

TEST_F(ChangeNickTest, AnOpenPopupFollowsTheRightsAndCrownsThatChange)
{
    signInAsModerator(Moder::sherif, {{"nickPrice", 300}});
    openFor(u"Борис"_s);
    EXPECT_EQ(window().property(u"changeNickBut"_s, "price"), 600);

    // The popup stays open from here on: the crown must admit the star, and the admin right must
    // bring the price from 600 to 0.
    config().setKingId(records::idOf(u"Борис"_s));
    window().paste(u"★"_s);
    EXPECT_EQ(window().property(u"inputNick"_s, "text"), u"★"_s);
    me().setAdmin(true);
    EXPECT_EQ(window().property(u"changeNickBut"_s, "price"), 0);
}

TEST_F(ChangeNickTest, ARefusalCoversThePopupAndAnyOtherReplyClosesIt)
{
    signInAsAdmin();
    QXPopUpChangeNick &popup = openFor(u"Борис"_s);
    const QList<std::pair<int, QString>> refusals{
        {1, notice("nickname_can_not_be_shorter_3_characters"_key)},
        {2, noCoinsNotice()},
        {3, notice("this_nickname_already_in_use"_key)},
        {4, notice("very_long_nickname"_key)},
        {6, notice("you_are_not_admin"_key)},
        {7, notice("you_can_not_forcibly_change_nickname_to_himself"_key)},
        {12, guestNotice()},
        {13, guestNotice()},
    };
    for (const auto &refusal : refusals) {
        popup.send(u"N"_s);
        server().reply("changeNick", refusal.first);
        EXPECT_EQ(shown(), refusal.second);
        // Takes away the notice only; the popup beneath must still be there for the next refusal.
        popuper().hide();
        ASSERT_EQ(shown(), "QXPopUpChangeNick");
    }
    popup.send(u"Neo"_s);
    // 5 is not among the refusals, so it counts as done and closes the popup.
    server().reply("changeNick", 5);
    EXPECT_EQ(shown(), "");
}

TEST_F(ChangeNickTest, ALateReplyClosesNoOtherPopup)
{
    signInAsAdmin();
    openFor(u"Борис"_s).send(u"Neo"_s);
    // The popup is gone and another one is up before its reply arrives; closing whatever is on top
    // would remove the news.
    popuper().hide();
    app().showSystemPopUp(u"news"_s);
    flushEvents();
    server().reply("changeNick", 5);
    EXPECT_EQ(shown(), "news");
}

TEST_F(ChangeNickTest, Gallery)
{
    signInAsModerator(Moder::sherif);
    showInGallery(u"change-nick"_s, [] { openFor(u"Борис"_s); });
}

} // namespace
