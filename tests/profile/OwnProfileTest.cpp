/*
 * Exercises the user's own profile: its tabs, standing, VIP time, nick, sex, photo and outside
 * links. Input goes through taps and typing where an item exists, and through direct calls
 * elsewhere; results are read from the recorded requests, the current popup and me(). Pages are
 * built when their tab is first chosen and then kept, so requests and typed text tell whether a
 * page was rebuilt. Ending the server's connection shows which changes depend on a request having
 * been sent.
 */
#include "core/QXConfig.h"
#include "profile/ProfileTest.h"
#include "profile/info/PageMeUserInfo.h"
#include "profile/mail/BoxMails.h"

#include <QTemporaryFile>

namespace {

using OwnProfileTest = ProfileTest;

TEST_F(OwnProfileTest, TheOwnNickOpensItWithEveryTabInReachOnAPhone)
{
    window().resize({360, 640});
    window().tap("ownNick", Pointer::Touch);
    auto *profile = current<PopUpMeUserInfo>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->selected(), "info");

    // "info" comes last because the profile opens on it, and choosing it first would prove
    // nothing.
    for (const char *tab : {"friends", "presents", "mails", "privs", "logins", "info"}) {
        EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(window().rectOf(tab))) << tab;
        window().tap(tab, Pointer::Touch);
        EXPECT_EQ(profile->selected(), tab);
    }
}

TEST_F(OwnProfileTest, APageIsBuiltAtItsFirstChoiceAndKeepsWhatWasTyped)
{
    const auto profile = openProfile();
    EXPECT_FALSE(profile->mails());
    window().tap("input");
    window().type("Ника");

    // Goes to and fro twice, then covers the profile with another popup. One getNewMails request
    // and the surviving text show that neither page was built again.
    for (const char *target : {"mails", "info", "mails", "info", "vipBut"})
        window().tap(target);
    EXPECT_EQ(shown(), "PopUpBuyVIP");
    window().tap("exitBut");

    EXPECT_EQ(server().count("getNewMails"), 1);
    EXPECT_EQ(window().property("input", "text"), "Ника");
}

TEST_F(OwnProfileTest, ItCanOpenOnAnotherTab)
{
    const auto profile = openProfile("mails");

    EXPECT_EQ(profile->page().get(), profile->mails());
    // Opening on another tab leaves the info page unbuilt, so infobox() is null here.
    EXPECT_FALSE(profile->infobox());
    EXPECT_EQ(window().property("mails", "selected"), true);
}

TEST_F(OwnProfileTest, TheStandingIsShownAndTheVipTimeRunsOut)
{
    // The VIP time starts now and lasts 65,000 ms, shown as 1 minute 5 seconds. After 64 seconds
    // one is left, and at 65 the card changes to its text for no VIP.
    signIn({{"money", 4321}, {"fame", 250}, {"myrecs", 17}, {"vipTime", records::serverTime}, {"vipDuration", 65'000}});
    openProfile();

    for (const char *figure : {"4321", "250", "17", "ещё 1 минуту 5 секунд"})
        EXPECT_TRUE(window().find(figure)) << figure;
    advance(64s);
    EXPECT_EQ(window().property("cardVIP", "text"), "ещё 1 секунду");
    advance(1s);
    EXPECT_EQ(window().property("cardVIP", "text"), notice("profile_no_vip"_key));
}

TEST_F(OwnProfileTest, ACrownWonWhileTheProfileIsOpenWidensTheNick)
{
    openProfile();
    window().tap("input");
    window().type("Ника!");
    EXPECT_EQ(window().property("input", "text"), "Ника");

    // The characters allowed depend on the crown at the moment of typing, so the open field
    // accepts "!" from here on without being rebuilt.
    app().config().setQueenId(myId);
    window().type("!");
    EXPECT_EQ(window().property("input", "text"), "Ника!");
}

TEST_F(OwnProfileTest, OnlyTheButtonBuysANick)
{
    openProfile();
    window().tap("input");
    // The outer blanks show that the nick is trimmed before it is sent.
    window().type(" Ника! ");
    window().press(Qt::Key_Return);
    EXPECT_EQ(server().count("buyNick"), 0);

    window().tap("sendBut");
    EXPECT_EQ(server().last("buyNick").arguments, Value::list({"Ника"}));
}

TEST_F(OwnProfileTest, OnlyTheCodeOfAPurchaseIsReportedAsOne)
{
    // Code 5 reports the change and 3 a nick already in use. Zero and null stay silent, so a
    // failed purchase is not announced as a success.
    const QList<std::pair<Value, QString>> outcomes{
        {5, notice("nickname_has_changed"_key)}, {3, notice("this_nickname_already_in_use"_key)}, {0, ""}, {{}, ""}};
    for (const auto &[code, expected] : outcomes) {
        popuper().hideAll();
        PageMeUserInfo::buyNick("Ника");
        server().reply("buyNick", code);
        EXPECT_EQ(shown(), expected) << code;
    }
}

TEST_F(OwnProfileTest, ACrownWidensTheNicksCharactersButASheriffsStarDoesNot)
{
    signInAsModerator(Moder::sherif);
    openProfile();
    window().tap("input");
    window().type("а★");
    EXPECT_EQ(window().property("input", "text"), "а");

    // The star is refused to a moderator and accepted from a king. The profile is opened again, so
    // the second attempt starts with an empty field.
    config().setKingId(myId);
    openProfile();
    window().tap("input");
    window().type("а★");
    EXPECT_EQ(window().property("input", "text"), "а★");
}

TEST_F(OwnProfileTest, TheSexChangesAtOnce)
{
    openProfile();
    // The user is already male, so this tap changes nothing and sends nothing.
    window().tap("male");
    EXPECT_EQ(server().count("setSex"), 0);

    for (const bool female : {true, false}) {
        window().tap(female ? "female" : "male");
        EXPECT_EQ(server().last("setSex").arguments, Value::list({female}));
        // The user changes as soon as the request is sent, without waiting for a reply.
        EXPECT_EQ(me().sex(), female);
    }
    server().send("updateUser", records::ownUser("Алиса", {{"sex", true}}));
    EXPECT_EQ(window().property("female", "checked"), true);
    // The push moved the buttons, but that must not count as a choice: the two requests are those
    // from the loop.
    EXPECT_EQ(server().count("setSex"), 2);

    server().end();
    // The request cannot be sent, so the user stays female and the buttons return to match.
    window().tap("male");
    EXPECT_TRUE(me().sex());
    EXPECT_EQ(window().property("female", "checked"), true);
    EXPECT_EQ(window().property("male", "checked"), false);
}

TEST_F(OwnProfileTest, TheSessionIdCannotChangeTheEditorsAddress)
{
    openProfile();
    // The characters that would start another parameter or a fragment are encoded: "&" as %26, "="
    // as %3D and "#" as %23.
    for (const auto &[id, sent] : {std::pair{"3f9-a_Z", "3f9-a_Z"}, {"a&b=#c", "a%26b%3D%23c"}}) {
        config().setSessionId(id);
        window().tap("editorBut");
        EXPECT_EQ(platform.device().openedAddresses.takeLast().toEncoded(),
                  QByteArray("http://account.test/lk/edit?session_id=") + sent);
    }
}

TEST_F(OwnProfileTest, TheVipPopupIsForMembersAndOpensOnce)
{
    app().vipClickHandler();
    app().vipClickHandler();
    EXPECT_EQ(shown(), "PopUpBuyVIP");
    // The second call neither replaced the popup nor queued another behind it.
    EXPECT_TRUE(popuper().queue().empty());

    // Restarting leaves nobody signed in, so the same call now gives the guest notice.
    restart();
    app().vipClickHandler();
    EXPECT_EQ(shown(), guestNotice());
}

TEST_F(OwnProfileTest, APhotoIsPostedAndItsResultAlwaysReported)
{
    PhotoUpload &photo = openProfile()->infobox()->photoUpload();
    // Forgets requests made so far, so that index 0 below is the upload's own.
    platform.http().requests.clear();
    EXPECT_FALSE(photo.load("/no/such/photo.jpg"));
    // A failed load leaves no picture to post, and upload() then sends nothing.
    photo.upload("signed");
    EXPECT_TRUE(platform.http().requests.empty());

    QTemporaryFile file;
    // The three bytes encode in Base64 as "/9j+", which holds both of the alphabet's signs that
    // are neither letter nor digit. The flush puts them on disk before load() opens the file by
    // name.
    ASSERT_TRUE(file.open() && file.write("\xff\xd8\xfe") && file.flush());
    ASSERT_TRUE(photo.load(file.fileName()));
    photo.upload("signed");
    const Http::Form form{{"act", "set_photo"},          {"id", myId},         {"mode", "gg"},
                          {"photoID", myId + "s1live2"}, {"secret", "signed"}, {"photo", "/9j+"}};
    EXPECT_EQ(platform.http().requests.at(0).url, QUrl("http://account.test/social/shower"));
    EXPECT_EQ(platform.http().requests.at(0).form, form);

    for (const char *result : {"photo7", "error"}) {
        photo.finish(result);
        // The server is told of both results, but "error" does not replace the photo set by the
        // round before it.
        EXPECT_EQ(me().photo(), "photo7");
        EXPECT_EQ(server().last("addPhoto").arguments, Value::list({result}));
    }
    EXPECT_EQ(shown(), notice("photo_size_is_too_big"_key));

    server().end();
    photo.finish("photo8");
    // With the connection gone the result cannot be reported, and the user keeps the previous
    // photo.
    EXPECT_EQ(me().photo(), "photo7");
}

TEST_F(OwnProfileTest, TheAvatarLeadsToTheOwnChannel)
{
    signInAsVip();
    openProfile()->infobox()->onClickAvatar();

    // The click closes the profile as well as switching to the channel that bears the user's own
    // id.
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(config().transKey(), myId);
}

} // namespace
