/*
 * Follows recommendations in both directions. Votes the user casts go out as "appendRec", and a
 * reply of 100 or more means success and carries the number left; smaller replies are refusals or
 * nothing. Votes and refills the user receives come as "appendRec" and "addRec" pushes, which
 * update the counters and may add a chat line. The fixture sets 5 recommendations and opens a
 * room, so the expected differences and lines have a known start.
 */
#include "community/ModerationTest.h"
#include "community/rec/PopUpAddRec.h"
#include "community/rec/PopUpRemoveRec.h"

namespace {

class RecTest : public ModerationTest
{
protected:
    RecTest()
    {
        me().setRecs(5);
        openRoom("-1");
    }

    PopUpRec &openPraise() { return open<PopUpAddRec>("menu_praise"_key); }
    PopUpRec &openComplaint() { return open<PopUpRemoveRec>("menu_complain"_key); }
};

TEST_F(RecTest, AnAcceptedVoteSaysHowManyRecommendationsAreLeft)
{
    openPraise();
    EXPECT_EQ(priceOn("buy"), "5");
    window().tap("buy");
    EXPECT_EQ(server().last("appendRec").arguments, Value::list({true, boris->id(), false}));
    EXPECT_EQ(shown(), "PopUpAddRec");
    // 103 − 100 leaves 3 recommendations. The popup waited for this reply, unlike the ban and
    // penalty popups, which close on sending.
    server().reply("appendRec", 103);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(me().recs(), 3);
    EXPECT_EQ(shownLines(), QStringList{notice("your_recommendation_is_recieved"_key) + " 3 рекомендации"});

    openComplaint();
    window().tap("anonim");
    EXPECT_EQ(priceOn("buy"), "15");
    window().tap("buy");
    EXPECT_EQ(server().last("appendRec").arguments, Value::list({false, boris->id(), true}));

    window().tap("exitBut");
    app().showSystemPopUp("other");
    flushEvents();
    // Exactly 100 is still a success, with none left. The vote's popup is closed by now, so the
    // count must change without touching the popup on screen.
    server().reply("appendRec", 100);
    EXPECT_EQ(me().recs(), 0);
    EXPECT_EQ(shown(), "other");
}

TEST_F(RecTest, AReplyBelowAHundredChangesNothing)
{
    expectOutcomes("appendRec", [this] { openPraise().vote(); },
                   {{1, notice("you_have_no_recommendations"_key)},
                    {2, notice("you_have_marked_this_person_already"_key)},
                    {3, notice("this_feature_allowed_for_members_of_two_level_or_higher"_key)},
                    {4, notice("this_member_is_not_in_chat_now"_key)},
                    {5, notice("cant_vote_for_youself"_key)},
                    {6, notice("this_member_have_maximum_reputation_for_his_level"_key)},
                    {7, notice("this_member_have_minimal_reputation_already"_key)},
                    {8, notice("you_cant_praise_when_you_banned"_key)},
                    {9, notice("you_cant_complain_when_you_banned"_key)},
                    {10, ""},
                    {11, guestNotice()},
                    {12, guestNotice()},
                    {13, notice("clones_cant_vote"_key)},
                    {99, ""},
                    {INT_MIN, ""},
                    {Value::record(), ""},
                    {14, noCoinsNotice()}});
    EXPECT_TRUE(popuper().queue().empty());
    EXPECT_EQ(me().recs(), 5);
    EXPECT_TRUE(shownLines().isEmpty());
}

TEST_F(RecTest, RankAndCrownGiveAVoteTenPointsExceptUpwards)
{
    const struct {
        int myLevel;
        bool amKing;
        int targetLevel;
        bool isWeighty;
    } cases[] = {
        {0, false, 0, false},
        {Moder::temp, false, 0, true},
        {0, true, 0, true},
        {0, true, Moder::temp, false},
        {Moder::sherif, false, Moder::temp, false},
        {Moder::temp, true, Moder::perm, true},
    };
    // Both popups stay open through all the cases, so their points must follow each change of rank
    // and crown. The reference reads the praise below, the window the complaint on top.
    const PopUpRec &praise = openPraise();
    openComplaint();
    for (const auto &c : cases) {
        app().setModerators({{myId, c.myLevel}, {boris->id(), c.targetLevel}});
        // Without the crown an empty id is set, so that a king from the previous case does not
        // carry over.
        config().setKingId(c.amKing ? myId : QString());
        EXPECT_EQ(praise.points(), c.isWeighty ? 10 : 1);
        // An ordinary complaint takes 2 points where praise gives 1. The sign is the typographic
        // minus, which a plain hyphen would not match.
        EXPECT_EQ(window().property("points", "value"), c.isWeighty ? "−10" : "−2");
    }
}

TEST_F(RecTest, ARefillNamesWhatCameAndTheNewTotal)
{
    server().send("addRec", 7);
    EXPECT_EQ(me().recs(), 7);
    // The server sends the new total, and the line works out the gain: 7 − 5 = 2.
    EXPECT_EQ(shownLines(), QStringList{"Вам начислено: 2 рекомендации, всего у вас 7 рекомендаций"});
}

TEST_F(RecTest, AReceivedVoteGetsALineOnlyWhenAnotherUserMovedTheReputation)
{
    // No line for a change of 0, for a vote under the user's own name or for one without a voter,
    // yet the total is taken over each time and ends at 13.
    server().send("appendRec", 0, 11, records::user("Борис"));
    server().send("appendRec", 1, 12, records::user("Алиса"));
    server().send("appendRec", 1, 13);
    EXPECT_EQ(me().myrecs(), 13);
    EXPECT_TRUE(shownLines().isEmpty());

    server().send("appendRec", -2, 11, records::user("Борис"));
    // The last argument marks the vote as anonymous, so its line gives the points without the
    // nick.
    server().send("appendRec", 4, 15, records::user("Борис"), true);
    EXPECT_EQ(shownLines(), (QStringList{"Борис  жалуется на вас (репутация: -2)", "Вы получили 4 ед. репутации"}));
}

TEST_F(RecTest, Gallery)
{
    showInGallery("praise", [this] { openPraise().user()->setMyrecs(96); });
    // A negative reputation is set once the popup is open, so the picture includes the minus sign.
    showInGallery("complaint", [this] { openComplaint().user()->setMyrecs(-14); });
}

} // namespace
