/*
 * Covers the moderators' election, its results, and the list of those in office. The fixture
 * supplies the server's records and turns rows into short strings, so that order and values are
 * compared together. Notices change two things that the tests keep apart: the levels held by the
 * app, which change even while a popup is covered, and the rows of a board or list, which depend
 * on whether it is the current popup.
 */
#include "community/ElectionTest.h"
#include "community/moder/PopUpCompetitionModerator.h"
#include "community/moder/PopUpModerList.h"
#include "community/moder/PopUpModerRulers.h"
#include "community/moder/PopUpModerWin.h"
#include "community/moder/PopUpModeratorRemoveByRec.h"

using namespace std::chrono_literals;
using records::idOf;

namespace {

class Police : public ElectionTest
{
protected:
    static Value users(const QStringList &nicks)
    {
        Value list = Value::list();
        for (const QString &nick : nicks)
            list.append(records::user(nick));
        return list;
    }

    static Value candidate(const QString &nick, int stakes)
    {
        return Value::record({{"user", records::user(nick)}, {"stakes", stakes}});
    }

    std::shared_ptr<PopUpCompetitionModerator> openBoard(int seconds = 5400)
    {
        auto popup = popuper().open<PopUpCompetitionModerator>();
        // The candidates arrive out of order and with a null among them. The board drops the null
        // and ranks the rest, giving "Борис 0" and then "Вера -2".
        const Value candidates = Value::list({candidate("Вера", -2), candidate("Борис", 0), nullptr});
        server().reply("getModerCandidates", Value::record({{"seconds", seconds}, {"candidates", candidates}}));
        return popup;
    }

    /// Three places, of which "Борис" holds a sheriff's and "Вера" a permanent one.
    void replyWithPolice(const QStringList &nicks)
    {
        const Value positions =
            Value::record({{idOf("Борис"), Moder::sherif}, {idOf("Вера"), Moder::perm}, {idOf("Галина"), Moder::temp}});
        server().reply("getModers",
                       Value::record({{"positions", positions}, {"maxModers", 3}, {"users", users(nicks)}}));
    }

    static QStringList votes(PopUpCompetitionModerator &board)
    {
        return rowsOf(board.provider(), &ModerCandidateModel::stakes);
    }

    // A missing user becomes "-", so the string also shows which place is empty.
    static QString nicksOf(const std::vector<QXUserPtr> &list)
    {
        QStringList nicks;
        for (const QXUserPtr &user : list)
            nicks.append(user ? user->nick() : "-");
        return nicks.join(u' ');
    }

    const QStringList five{"Борис", "Вера", "Галина", "Денис", "Егор"};
};

TEST_F(Police, TheResultsNameFourWinnersAtMostAndReplaceTheModerators)
{
    // The fifth winner is left out. A null keeps its place, so Вера stays second, and a record
    // counts by its values.
    const std::pair<Value, QString> cases[] = {
        {users(five), "Борис Вера Галина Денис"},
        {Value::list({nullptr, records::user("Вера")}), "- Вера - -"},
        {Value::record({{"x", records::user("Егор")}}), "Егор - - -"},
        {nullptr, "- - - -"},
    };
    for (const auto &[winners, nicks] : cases) {
        // Makes me a moderator before each announcement, so the last check proves that the levels
        // were replaced and not added to.
        makeModerator(myId);
        server().send("onModerWin", winners, Value::record({{idOf("Вера"), Moder::temp}}));
        const auto *popup = current<PopUpModerWin>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(nicksOf({popup->moderator1(), popup->moderator2(), popup->moderator3(), popup->moderator4()}), nicks);
        EXPECT_EQ(app().moderators(), (ModerLevels{{idOf("Вера"), Moder::temp}}));
    }
}

TEST_F(Police, AppointmentsChangeTheModeratorsAndReloadOnlyACurrentList)
{
    popuper().open<PopUpModerList>();
    server().send("onAddModer", records::user("Борис"), Moder::sherif);
    EXPECT_TRUE(app().isSherif(idOf("Борис")));
    // Reason 2 shows no popup, while reason 1 below opens one for the removed user.
    server().send("onRemoveModer", records::user("Борис"), 2);
    EXPECT_FALSE(app().isModerator(idOf("Борис")));
    EXPECT_EQ(shown(), "PopUpModerList");
    // One request for the opening and one for each of the two changes.
    EXPECT_EQ(server().count("getModers"), 3);

    server().send("onRemoveModer", records::user("Вера"), 1);
    ASSERT_TRUE(current<PopUpModeratorRemoveByRec>());
    EXPECT_EQ(current<PopUpModeratorRemoveByRec>()->user()->nick(), "Вера");
    // The removal popup now covers the list. The level changes all the same, but the two notices
    // since the last count add a single request between them.
    server().send("onAddModer", records::user("Галина"), Moder::perm);
    EXPECT_TRUE(app().isPermModerator(idOf("Галина")));
    EXPECT_EQ(server().count("getModers"), 4);

    // Uncovering the list reloads it, which catches up with what it missed.
    popuper().hide();
    EXPECT_EQ(server().count("getModers"), 5);
}

TEST_F(Police, TheListGroupsTheModeratorsByRank)
{
    const auto list = popuper().open<PopUpModerList>();
    replyWithPolice(five);
    EXPECT_EQ(nicksOf(list->sherifsList()->rows()), "Борис");
    EXPECT_EQ(nicksOf(list->permsList()->rows()), "Вера");
    // Денис and Егор have no entry among the positions, and such users are listed with the
    // temporary moderators.
    EXPECT_EQ(nicksOf(list->tempsList()->rows()), "Галина Денис Егор");
    // The free places are maxModers less the users, here 3 - 5, and the number is shown even when
    // it is negative.
    EXPECT_TRUE(window().find("-2"));
    EXPECT_TRUE(app().isSherif(idOf("Борис")));

    list->reload();
    // A rank without users loses its whole group, not just its rows.
    replyWithPolice({"Вера"});
    EXPECT_TRUE(window().find("permsGroup"));
    EXPECT_FALSE(window().find("sherifsGroup") || window().find("tempsGroup"));

    list->reload();
    // A reply of false empties the list but leaves the app's levels alone, so Борис is still a
    // sheriff below.
    server().reply("getModers", false);
    EXPECT_TRUE(window().shows(notice("police_empty"_key)));
    EXPECT_FALSE(window().find("permsGroup"));
    EXPECT_TRUE(app().isSherif(idOf("Борис")));
}

TEST_F(Police, NewCandidatesWaitAtTheEndUntilAVoteRanksThem)
{
    const auto board = openBoard();
    // A new candidate starts with 1 vote and goes to the end, below Вера's -2. The same notice
    // sent twice makes two rows.
    server().send("onAddModerCandidate", records::user("Галина"));
    server().send("onAddModerCandidate", records::user("Галина"));
    EXPECT_EQ(votes(*board), (QStringList{"Борис 0", "Вера -2", "Галина 1", "Галина 1"}));
    // A vote for someone who is not listed changes no number, yet it still sorts the rows.
    server().send("onAddModerStake", idOf("Никто"), 1);
    EXPECT_EQ(votes(*board), (QStringList{"Галина 1", "Галина 1", "Борис 0", "Вера -2"}));
    // One of the two rows with this id takes the vote, going from 1 to -1, and then sinks below
    // Борис.
    server().send("onAddModerStake", idOf("Галина"), -2);
    EXPECT_EQ(votes(*board), (QStringList{"Галина 1", "Борис 0", "Галина -1", "Вера -2"}));
}

TEST_F(Police, ACoveredBoardStandsStillAndThenGoesOnWhereItWas)
{
    const auto board = openBoard(5);
    advance(2s);
    window().tap("policeLink");
    EXPECT_EQ(shown(), "PopUpModerList");
    // The list covers the board, so both notices pass it by and the clock stands at 3 through the
    // ten seconds.
    server().send("onAddModerStake", idOf("Вера"), 9);
    server().send("onAddModerCandidate", records::user("Галина"));
    advance(10s);

    popuper().hide();
    EXPECT_TRUE(window().shows("00:03"));
    EXPECT_EQ(votes(*board), (QStringList{"Борис 0", "Вера -2"}));
    // Unlike the police list, the board does not ask for its data again when it is uncovered, so
    // what came meanwhile stays out of it.
    EXPECT_EQ(server().count("getModerCandidates"), 1);
    advance(10s);
    // Ten seconds pass with 3 left, and the clock stops at 0.
    EXPECT_EQ(board->seconds(), 0);
}

TEST_F(Police, OnlyASignedVoteOnMeIsToldInTheChat)
{
    const qsizetype before = shownLines().size();
    // Neither notice may add a line: the first vote is on me but names no voter, and the second
    // names one but is on Вера.
    server().send("onAddModerStake", myId, 1);
    server().send("onAddModerStake", idOf("Вера"), 1, records::user("Борис"));
    EXPECT_EQ(shownLines().size(), before);

    server().send("onAddModerStake", myId, -1, records::user("Борис"));
    EXPECT_THAT(shownLines().last().toStdString(), testing::ContainsRegex("Борис.*против вас"));
}

TEST_F(Police, TheArrowsVoteAndARefusalSaysWhy)
{
    const auto board = openBoard();
    window().tap("arrow_up:" + idOf("Борис"));
    window().tap("arrow_down:" + idOf("Вера"));
    EXPECT_EQ(server().last("addModerStake").arguments, Value::list({idOf("Борис")}));
    EXPECT_EQ(server().last("removeModerStake").arguments, Value::list({idOf("Вера")}));
    // The votes are sent but not counted here. The rows change when the server's notice arrives.
    EXPECT_EQ(votes(*board), (QStringList{"Борис 0", "Вера -2"}));

    // Codes 5 and 6 append the required number to the text, and codes 4 and 7 show nothing.
    expectOutcomes("addModerStake", [&] { board->vote(idOf("Борис"), true); },
                   {{1, notice("it_is_unable_to_vote_for_yourself"_key)},
                    {2, notice("you_voted_already_on_this_election"_key)},
                    {3, notice("this_candidate_out_of_list"_key)},
                    {5, notice("it_is_unable_to_vote_if_your_reputation_less_than"_key) + " 150"},
                    {6, notice("it_is_unable_to_vote_if_your_recommendations_less_than"_key) + " 20"},
                    {8, guestNotice()},
                    {9, guestNotice()},
                    {10, notice("clones_cant_vote"_key)},
                    {4, ""},
                    {7, ""}});
}

TEST_F(Police, ANominationClosesTheRulesBeforeItsReply)
{
    openBoard();
    window().tap("rulesBut");
    window().tap("nominateBut");
    EXPECT_EQ(server().last("addModerCondidate").arguments, Value::list());
    // The rules are gone before any reply, which leaves the board on top. The outcomes below are
    // therefore shown without the popup that asked.
    EXPECT_EQ(shown(), "PopUpCompetitionModerator");

    expectOutcomes("addModerCondidate", [] { popuper().open<PopUpModerRulers>()->nominate(); },
                   {{1, noCoinsNotice()},
                    {2, notice("need_reputation_for_more_99"_key)},
                    {3, notice("you_already_have_list_candidates"_key)},
                    {4, notice("need_level_4_or_above"_key)},
                    {8, guestNotice()},
                    {9, guestNotice()},
                    {0, ""}});
}

TEST_F(Police, Gallery)
{
    showInGallery("police-win", [this] { server().send("onModerWin", users(five), Value::record()); });
    showInGallery("police-removed", [this] { server().send("onRemoveModer", records::user("Борис"), 1); });
    showInGallery("police-board", [this] {
        openBoard();
        server().send("onAddModerCandidate", records::user("Пользователь с очень длинным ником"));
    });
    showInGallery("police-rules", [] { popuper().open<PopUpModerRulers>(); });
    // The empty list draws the page without moderators, although the reply still carries three
    // positions.
    for (const QStringList &nicks : {five, QStringList()}) {
        showInGallery(nicks.isEmpty() ? "police-list-empty" : "police-list", [&] {
            popuper().open<PopUpModerList>();
            replyWithPolice(nicks);
        });
    }
}

} // namespace
