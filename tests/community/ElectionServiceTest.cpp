/*
 * Runs the crown and police elections against a service with seeded accounts, where one client has
 * the popups and other users act as peers. Peers call the service directly, their calls reach the
 * client as announcements, and settle() lets that traffic finish before anything is read. Money,
 * totals and rows are therefore compared with values taken before the action, as the seed already
 * holds candidates and stakes. Time is moved by hand to reach the end of an election.
 */
#include "app_support/Menu.h"
#include "app_support/ServiceTest.h"
#include "chat/QXChat.h"
#include "chat/menu/UserPopups.h"
#include "community/king/BoxQueen.h"
#include "community/king/CrownWinPopup.h"
#include "community/king/PopUpKings.h"
#include "community/king/StakePopup.h"
#include "community/legions/PopUpLegionOutLegionUser.h"
#include "community/moder/PopUpCompetitionModerator.h"
#include "community/moder/PopUpModerList.h"
#include "community/moder/PopUpModerRulers.h"
#include "community/moder/PopUpModerWin.h"

using namespace std::chrono_literals;

namespace {

class ElectionService : public ServiceTest
{
protected:
    QString id(const QString &name) { return account(name).id; }
    // Needs a current room with at least one line, since last() on an empty list is invalid.
    static QString lastLine() { return app().chat().currentRoom()->flow().plainLines().last(); }

    /// In steps, so that the links stay alive.
    void wait(std::chrono::minutes time)
    {
        // Each minute is followed by settle(), so traffic caused by one step is handled before the
        // clock moves again. A single jump of 20 minutes would give the links no turn in between.
        for (; time > 0min; --time) {
            advance(1min);
            settle();
        }
    }
};

TEST_F(ElectionService, StakesCostCoinsAndWinTheCrown)
{
    signInAs("member");
    Peer &candidate = join("vip");
    const int coins = me().money();
    chooseInMenu(seededUser("vip"), "menu_queen_stake"_key);
    settle();
    auto *popup = current<StakePopup>();
    // The bank is read before staking because it may already hold other people's stakes; the
    // popup's own stake starts from nothing.
    const int bank = popup->bank();
    for (int count = 0; count < 10; ++count)
        popup->addStake();
    settle();
    EXPECT_EQ(popup->stake(), 10 * popup->price());
    EXPECT_EQ(popup->bank(), bank + popup->stake());
    EXPECT_EQ(me().money(), coins - popup->stake());
    // The candidate hears of every stake singly, so the last announcement carries one price and
    // not the sum of ten.
    EXPECT_EQ(candidate.takeLast("onAddQueenYouStake")[2], popup->price());

    // Long enough for the crown election to end; the winner's popup then lists the user, the
    // largest backer here, in its first row.
    wait(20min);
    ASSERT_EQ(shown(), "QXPopUpQueenWin");
    EXPECT_EQ(config().queenId(), id("vip"));
    EXPECT_EQ(current<CrownWinPopup>()->provider()->at(0)->user()->id(), me().id());
}

TEST_F(ElectionService, StakesAreRefusedToThePoorTheUnknownAndForAFullBank)
{
    // Refusals are plain numbers, while an accepted stake answers with a record; isRecord() below
    // relies on that difference.
    EXPECT_EQ(service.join().call("addQueenStake", id("olga"), false), 8);
    EXPECT_EQ(join("newcomer").call("addQueenStake", id("olga"), false), 1);
    EXPECT_EQ(join("igor").call("addQueenStake", id("olga"), false), 3);

    Peer &rich = join("admin");
    // A hundred stakes fill the bank and the next one gets 2. ASSERT stops at the first refusal,
    // so the last check cannot pass on a bank that was never filled.
    for (int count = 0; count < 100; ++count)
        ASSERT_TRUE(rich.call("addQueenStake", id("member"), true).isRecord());
    EXPECT_EQ(rich.call("addQueenStake", id("member"), true), 2);
}

TEST_F(ElectionService, TheCrownBoardFollowsTheStakesAndRemovalsOfOthers)
{
    signInAs("member");
    auto *board = popuper().open<PopUpKings>()->builtPage<BoxQueen>();
    settle();
    EXPECT_EQ(board->queen()->id(), id("olga"));
    const int total = board->totalMoney();

    Peer &sponsor = join("vip");
    // Taken before the stake, so that equality at the end proves a full refund.
    const int coins = account("vip").coins;
    const Value record = sponsor.call("addQueenStake", id("lena"), false);
    settle();
    EXPECT_EQ(board->provider()->count(), 4);
    // The candidate is new to the board, so the bank in the reply is exactly what the total gains,
    // and removing her brings the total back.
    EXPECT_EQ(board->totalMoney(), total + record["bank"].toInt());

    // The sponsor may not remove the candidate, although the stake is theirs; an administrator
    // may.
    EXPECT_EQ(sponsor.call("removeQueenCandidate", id("lena"), false), false);
    EXPECT_EQ(join("admin").call("removeQueenCandidate", id("lena"), false), true);
    settle();
    EXPECT_EQ(board->totalMoney(), total);
    EXPECT_EQ(account("vip").coins, coins);
}

TEST_F(ElectionService, ANomineeIsVotedIntoThePolice)
{
    // Both accounts are set to the exact thresholds of ElectionRules, the least that should let
    // one stand and the other vote.
    account("vip").reputation = ElectionRules::candidateReputation;
    account("admin").recommendations = ElectionRules::voterRecommendations;
    signInAs("vip");
    const int coins = me().money();
    // The board is opened first and stays beneath the nomination popup, so it has to pick up the
    // new row from an announcement.
    const auto board = popuper().open<PopUpCompetitionModerator>();
    popuper().open<PopUpModerRulers>()->nominate();
    settle();
    EXPECT_EQ(me().money(), coins - PopUpModerRulers::price());
    EXPECT_EQ(board->provider()->rows().back()->user()->id(), me().id());

    // Two voters are turned away with different numbers before the administrator's vote is
    // accepted with 0.
    EXPECT_EQ(join("member").call("addModerStake", me().id()), 5);
    EXPECT_EQ(join("sheriff").call("addModerStake", me().id()), 6);
    Peer &voter = join("admin");
    EXPECT_EQ(voter.call("addModerStake", me().id()), 0);
    EXPECT_EQ(voter.call("removeModerStake", id("taras")), 2);
    settle();
    EXPECT_EQ(board->provider()->at(2)->stakes(), 2);

    wait(90min);
    ASSERT_EQ(shown(), "PopUpModerWin");
    EXPECT_EQ(current<PopUpModerWin>()->moderator3()->id(), me().id());
    // There are three winners, so the fourth place is empty; the list of temporary moderators
    // below counts the same three.
    EXPECT_FALSE(current<PopUpModerWin>()->moderator4());
    EXPECT_TRUE(app().isTempModerator(me().id()));
    EXPECT_FALSE(app().isModerator(id("denis")));

    const auto list = popuper().open<PopUpModerList>();
    settle();
    EXPECT_EQ(list->tempsList()->count(), 3);
    EXPECT_EQ(list->vacancy(), 5);
}

TEST_F(ElectionService, NobodyHasALegionToExpelFrom)
{
    signInAs("member");
    showWithUser<PopUpLegionOutLegionUser>(seededUser("olga"));
    current<PopUpLegionOutLegionUser>()->expel();
    settle();
    EXPECT_EQ(shown(), notice("tax_gang_is_not_exist"_key));
}

TEST_F(ElectionService, EveryElectionAnnouncementHasItsEffect)
{
    signInAs("member");
    // Precedes the announcements because lastLine() reads the current room.
    watch();
    announce("member onAddQueenYouStake");
    EXPECT_TRUE(lastLine().contains(notice("donates_to_your_coronation"_key)));
    announce("member onAddModerStake");
    EXPECT_TRUE(lastLine().contains(notice("vote_for_you_on_moral_police_elections"_key)));
    announce("member onAddModer");
    EXPECT_TRUE(app().isPermModerator(id("olga")));

    const std::pair<QString, QString> notices[] = {{"onQueenWin", "QXPopUpQueenWin"},
                                                   {"onRemoveModer", "PopUpModeratorRemoveByRec"},
                                                   {"onModerWin", "PopUpModerWin"}};
    // These three announcements open a popup by themselves, whatever was on screen before.
    for (const auto &[announcement, popup] : notices) {
        announce("member " + announcement);
        EXPECT_EQ(shown(), popup);
    }

    const auto police = popuper().open<PopUpCompetitionModerator>();
    settle();
    announce("member onAddModerCandidate");
    EXPECT_EQ(police->provider()->rows().back()->user()->id(), id("olga"));

    // The page is open before the announcements, so its rows must change in place: removing one
    // candidate leaves 2, and a stake brings the count back to 3.
    auto *crown = popuper().open<PopUpKings>()->builtPage<BoxQueen>();
    settle();
    announce("member onRemoveQueenCandidate");
    EXPECT_EQ(crown->provider()->count(), 2);
    announce("member onAddQueenStake");
    EXPECT_EQ(crown->provider()->count(), 3);
}

} // namespace
