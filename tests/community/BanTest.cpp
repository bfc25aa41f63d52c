/*
 * Exercises the ban popup from both sides: what a member can send and at what price, and what an
 * administrator sees and changes. Opening the popup asks the server for "getUser", and describe()
 * plays the answer, from which the popup fills in the user, the camera and the clone setting.
 * Requests then go out from buttons or direct calls, and the scripted replies decide which notice,
 * if any, is left on screen.
 */
#include "community/ModerationTest.h"
#include "community/ban/QXPopupBan.h"

namespace {

class BanTest : public ModerationTest
{
protected:
    QXPopupBan &openBan() { return open<QXPopupBan>("menu_ban"_key); }

    void describe(const Value &user)
    {
        // The "ban" flag beside the user is what the popup reports to an administrator as
        // isCamVirtual().
        server().reply("getUser", Value::record({{"user", user}, {"camName", "FaceCam HD"}, {"ban", true}}));
    }

    const QString noRights = notice("you_are_not_admin"_key);
};

TEST_F(BanTest, ABanIsSentForTheRoomShownAtThePriceOfTheMoment)
{
    openRoom("-1");
    openBan();
    EXPECT_EQ(priceOn("ban:4"), "100");
    window().tap("anonim");
    EXPECT_EQ(priceOn("ban:4"), "300");
    makeModerator(boris->id(), Moder::perm);
    EXPECT_EQ(priceOn("ban:4"), "2100");

    // The duration travels as its number, here 2 for an hour, followed by the room and the
    // anonymity flag. No reply has been given when shown() is read, so the popup closes on
    // sending.
    window().tap("На 1 час");
    EXPECT_EQ(server().last("ban").arguments, Value::list({boris->id(), 2, "-1", true}));
    EXPECT_EQ(shown(), "");
}

TEST_F(BanTest, WithoutARoomABanOnlyClosesThePopup)
{
    openBan().ban(1);
    EXPECT_EQ(server().count("ban"), 0);
    EXPECT_EQ(shown(), "");
}

TEST_F(BanTest, RefusalsAreExplained)
{
    // Without a room ban() sends nothing, and there would be no call for the replies below to
    // answer.
    openRoom("-1");
    expectOutcomes("ban", [this] { openBan().ban(1); },
                   {{1, ""},
                    {2, notice("this_user_banned_already"_key)},
                    {3, noCoinsNotice()},
                    {4, notice("sorry_an_error_happened"_key)},
                    {5, notice("cant_ban_yourself"_key)},
                    {6, notice("cant_ban_admin"_key)},
                    {7, notice("you_are_banned_and_cant_ban"_key)},
                    {8, guestNotice()},
                    {9, guestNotice()},
                    {10, notice("ban_more_than_two_days_not_allowed"_key)},
                    {11, ""},
                    {12, notice("member_is_not_in_chat_now"_key)}});
    // The numbers differ by call: 1 is silent for "ban" but means a lack of coins here.
    expectOutcomes("cameraban", [this] { openBan().cameraBan(); }, {{1, noCoinsNotice()}, {2, ""}, {3, noRights}});

    const Outcomes closing{{true, ""}, {false, noRights}};
    expectOutcomes(
        "hardban", [this] { openBan().hardBan(); }, closing);
    expectOutcomes(
        "hardunban", [this] { openBan().hardUnban(); }, closing);
    expectOutcomes(
        "banByIp", [this] { openBan().banByIp(); }, closing);

    // These settings leave the popup open on success, unlike the closing group above.
    const Outcomes staying{{0, "QXPopupBan"}, {1, noRights}};
    expectOutcomes(
        "setNoClone", [this] { openBan().setNoClone(1); }, staying);
    expectOutcomes(
        "setShowInList", [this] { openBan().setShowInList(2); }, staying);
    expectOutcomes(
        "addVirtualCamera", [this] { openBan().markCameraVirtual(true); }, staying);
}

TEST_F(BanTest, AMemberLearnsNothingOfTheCameraAndSeesNoTools)
{
    const QXPopupBan &popup = openBan();
    // The reply names a camera for a member too, so the popup itself has to hold those fields
    // back.
    describe(records::user("Борис", {{"fame", 250}}));
    EXPECT_EQ(popup.user()->fame(), 250);
    EXPECT_TRUE(popup.camName().isNull());
    EXPECT_FALSE(popup.isCamVirtual());
    EXPECT_FALSE(window().find("accountTools"));
}

TEST_F(BanTest, AReplyThatDoesNotDescribeTheTargetLeavesTheTarget)
{
    // No value, a bare number and a record of somebody else: none may replace Борис, or a later
    // ban would hit the wrong user.
    for (const Value &record : {Value(), Value(7), records::user("Вера")}) {
        const QXPopupBan &popup = openBan();
        describe(record);
        EXPECT_EQ(popup.user()->id(), boris->id());
    }
}

TEST_F(BanTest, AnAdministratorMarksTheCameraAndChoosesTheCloneSetting)
{
    signInAsAdmin();
    const QXPopupBan &popup = openBan();
    describe(records::user("Борис", {{"isNoClone", 2}}));
    EXPECT_TRUE(window().shows("FaceCam HD"));
    EXPECT_TRUE(popup.isCamVirtual());
    EXPECT_EQ(server().count("setNoClone"), 0);

    // While the connection is down the choice must spring back to 2, the setting the server
    // reported. After reconnecting, the same two taps (open the list, pick a row) send 1.
    server().end();
    window().tap(notice("not_clone"_key));
    window().tap(notice("clone"_key));
    EXPECT_EQ(window().property("cloneChoice", "currentIndex"), 2);
    advance(5s);
    server().accept();

    window().tap(notice("not_clone"_key));
    window().tap(notice("clone"_key));
    EXPECT_EQ(server().last("setNoClone").arguments, Value::list({boris->id(), 1}));

    window().tap("virtualOff");
    server().reply("removeVirtualCamera", 3);
    EXPECT_FALSE(popup.isCamVirtual());

    window().tap("virtualOn");
    server().reply("addVirtualCamera", 2);
    EXPECT_FALSE(popup.isCamVirtual());
    EXPECT_EQ(shown(), notice("webcam_not_enabled"_key));

    popuper().hide();
    window().tap("virtualOn");
    // The hard ban closes the popup while "addVirtualCamera" is still unanswered. The late reply
    // must neither show anything nor ask for the user again, so "getUser" stays at the single call
    // made on opening.
    window().tap("hardBan");
    flushEvents();
    server().reply("addVirtualCamera", 3);
    EXPECT_EQ(server().count("getUser"), 1);
    EXPECT_EQ(shown(), "");
}

TEST_F(BanTest, Gallery)
{
    showInGallery("ban", [this] { openBan(); });
    signInAsAdmin();
    showInGallery("ban-admin", [this] {
        openBan();
        describe(records::user("Борис"));
    });
}

} // namespace
