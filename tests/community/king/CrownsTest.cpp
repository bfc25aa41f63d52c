/*
 * Drives the popups of the queen's and king's elections from both ends, the menu and window on one
 * side and the server on the other. The fixture builds the records, and a test passes them in with
 * reply, as the answer to a call, or with send, as an unasked notice. It then reads the models,
 * the window or the log of calls. In these records the signed-in user is Алиса, so myId names her
 * row.
 */
#include "app_support/Menu.h"
#include "community/ElectionTest.h"
#include "community/king/BoxKing.h"
#include "community/king/BoxQueen.h"
#include "community/king/CrownWinPopup.h"
#include "community/king/PopUpKings.h"
#include "community/king/QXPopUpQueenRulers.h"
#include "community/king/StakePopup.h"

using namespace std::chrono_literals;
using records::idOf;

namespace {

class Crowns : public ElectionTest
{
protected:
    static Value sponsorRecord(int stake, int price, int bank)
    {
        return Value::record({{"stake", stake}, {"price", price}, {"bank", bank}});
    }

    // The defaults agree with each other: totalMoney is the 10 + 500 + 40 of three(). A test that
    // replaces the candidates still gets 550 unless it replaces the total too.
    static Value board(records::Fields fields = {})
    {
        return records::with(Value::record({{"queen", records::user("Ольга")},
                                            {"maxStake", 10000},
                                            {"seconds", 3725},
                                            {"totalMoney", 550},
                                            {"candidates", three()}}),
                             fields);
    }

    static Value three() { return Value::list({entry("Алиса", 10), entry("Борис", 500), entry("Вера", 40)}); }

    // The reply has to follow the opening, because opening the popup is what sends the request.
    std::shared_ptr<PopUpKings> openBoard(records::Fields fields = {})
    {
        auto popup = popuper().open<PopUpKings>();
        server().reply("getQueenCandidates", board(fields));
        return popup;
    }

    void announceWin(const Value &sponsors, bool isKing)
    {
        server().send("onQueenWin", records::user("Ольга"), sponsors, 2500, 300, isKing);
    }

    // Gives rows as nick and bank in their shown order, such as "Борис 500". The auto parameter
    // lets it read the win popup as well as both boards.
    static QStringList banks(auto *owner) { return rowsOf(owner->provider(), &QXQueenCandidateModel::bank); }
};

TEST_F(Crowns, TheMenuOpensTheStakePopupOfEachElectionAndAStakeRenewsIt)
{
    for (const bool isKing : {false, true}) {
        chooseInMenu(user("Борис"), isKing ? "menu_king_stake"_key : "menu_queen_stake"_key);
        EXPECT_EQ(shown(), isKing ? "QXPopUpKingAddStake" : "QXPopUpQueenAddStake");
        EXPECT_EQ(server().last("getSponsorInfo").arguments, Value::list({idOf("Борис"), true, isKing}));
        // No stake can be made before the reply has brought the price.
        EXPECT_FALSE(window().find("stakeBut"));

        server().reply("getSponsorInfo", sponsorRecord(0, 100, 700));
        EXPECT_TRUE(window().find(isKing ? "picture:king_120x90" : "picture:crown_120x90"));
        window().tap("stakeBut");
        EXPECT_EQ(server().last("addQueenStake").arguments, Value::list({idOf("Борис"), isKing}));
        server().reply("addQueenStake", sponsorRecord(100, 150, 800));
        EXPECT_THAT(window().texts(), testing::IsSupersetOf({u"Борис"_s, u"100"_s, u"150"_s, u"800"_s}));
        popuper().hide();
    }
}

TEST_F(Crowns, ARefusedStakeSaysWhyEvenAfterThePopupHasClosed)
{
    // The popup is hidden and pending events are run before a code arrives, so the notice must not
    // depend on the popup that made the call.
    const auto stakeAndClose = [] {
        chooseInMenu(user("Борис"), "menu_queen_stake"_key);
        current<StakePopup>()->addStake();
        popuper().hide();
        flushEvents();
    };
    expectOutcomes("addQueenStake", stakeAndClose,
                   {{1, noCoinsNotice()},
                    {2, notice("this_candidate_collected_maximum_of_bets"_key)},
                    {3, notice("wagering_possible_if_more_reputation"_key)},
                    {8, guestNotice()},
                    {9, guestNotice()},
                    {4, ""}});
}

TEST_F(Crowns, TheStakePopupKeepsItsValuesThroughRefusals)
{
    chooseInMenu(user("Борис"), "menu_king_stake"_key);
    auto *popup = current<StakePopup>();
    server().reply("getSponsorInfo", sponsorRecord(200, 100, 700));
    // Code 4 shows nothing and code 2 shows a notice, so the single hide below is enough to
    // uncover the same popup.
    for (const int code : {4, 2}) {
        popup->addStake();
        server().reply("addQueenStake", code);
    }
    popuper().hide();

    ASSERT_EQ(current<StakePopup>(), popup);
    EXPECT_EQ(std::tuple(popup->stake(), popup->price(), popup->bank()), std::tuple(200, 100, 700));
    EXPECT_EQ(server().count("getSponsorInfo"), 1);
}

TEST_F(Crowns, AStakeOnMeIsToldInTheChat)
{
    server().send("onAddQueenYouStake", records::user("Борис"), 10, 250);
    EXPECT_THAT(shownLines().last().toStdString(), testing::ContainsRegex("Борис.*коронацию 250"));
}

TEST_F(Crowns, EachWinCrownsItsWinnerOnTopOfTheLastPopup)
{
    announceWin(three(), true);
    EXPECT_EQ(config().kingId(), idOf("Ольга"));
    EXPECT_TRUE(config().queenId().isEmpty());

    announceWin(three(), false);
    EXPECT_EQ(config().queenId(), idOf("Ольга"));
    EXPECT_EQ(shown(), "QXPopUpQueenWin");
    EXPECT_THAT(window().texts(), testing::IsSupersetOf({u"Ольга"_s, u"2500"_s, u"300"_s}));
    window().tap("rulersBut");
    EXPECT_EQ(shown(), "QXPopUpQueenRulers");
    // The first hide removes the rules and the second the queen's win, which uncovers the king's
    // win from the start of the test.
    popuper().hide();
    popuper().hide();
    EXPECT_EQ(shown(), "QXPopUpKingWin");
}

TEST_F(Crowns, SponsorsAreRankedWhateverShapeTheyComeIn)
{
    // A record counts by its values, whatever its keys. In the mixed list null and 7 are dropped,
    // while a record without a user stays as a guest with its bank of 5. Null gives no rows.
    const std::pair<Value, QStringList> cases[] = {
        {three(), {"Борис 500", "Вера 40", "Алиса 10"}},
        {Value::record({{"x", entry("Вера", 1)}, {"y", entry("Борис", 2)}}), {"Борис 2", "Вера 1"}},
        {Value::list({nullptr, Value::record({{"bank", 5}}), 7}), {notice("guest"_key) + " 5"}},
        {nullptr, {}},
    };
    for (const auto &[sponsors, rows] : cases) {
        announceWin(sponsors, false);
        window().settle();
        EXPECT_EQ(banks(current<CrownWinPopup>()), rows) << sponsors;
    }
}

TEST_F(Crowns, ASponsorsRowOpensTheMenuOnAnyOtherUser)
{
    announceWin(three().append(Value::record()), false);
    // Neither my own row nor the one without a user, whose id is empty, may open a menu.
    tapRow("bank:" + myId);
    tapRow("bank:");
    EXPECT_FALSE(app().menuShower().currentMenu());
    tapRow("bank:" + idOf("Вера"));
    EXPECT_TRUE(app().menuShower().currentMenu());
    EXPECT_EQ(server().last("getChatUser").arguments[0], idOf("Вера"));
}

TEST_F(Crowns, ABoardIsLiveOnlyWhileItIsOnTheDisplay)
{
    // Returns the names of the calls made since it last ran and empties the log, so arguments have
    // to be read through last before it is called.
    const auto takeCalls = [this] {
        QStringList names;
        for (const auto &call : std::exchange(server().calls, {}))
            names.append(call.name);
        return names.join(u' ');
    };
    // Discards the calls made before the board opens.
    takeCalls();
    const auto popup = openBoard({{"seconds", 5}});
    const auto *queen = popup->builtPage<BoxQueen>();
    EXPECT_EQ(server().last("getQueenCandidates").arguments, Value::list());
    EXPECT_EQ(takeCalls(), "addShowUsersSelectQueen getQueenCandidates");
    advance(2s);
    EXPECT_TRUE(window().shows("00:03"));

    // Changing the page ends one subscription before it starts the next. The king's board is asked
    // for with true, the queen's with no argument.
    window().tap(notice("election_king"_key));
    EXPECT_EQ(server().last("getQueenCandidates").arguments, Value::list({true}));
    server().reply("getQueenCandidates", board({{"seconds", 5}}));
    EXPECT_EQ(takeCalls(), "removeShowUsersSelectQueen addShowUsersSelectQueen getQueenCandidates");
    const auto *king = popup->builtPage<BoxKing>();

    tapRow("bank:" + myId);
    EXPECT_EQ(shown(), "QXPopUpKingAddStake");
    EXPECT_EQ(current<StakePopup>()->user()->id(), myId);
    // The stake popup covers the board, so this notice must change nothing: the total stays 550
    // and the king's clock stays at 5. The queen's clock stopped at 3 when her page was left.
    server().send("onRemoveQueenCandidate", myId, true);
    advance(2s);
    EXPECT_EQ(std::tuple(queen->seconds(), king->seconds(), king->totalMoney()), std::tuple(3, 5, 550));
    EXPECT_EQ(takeCalls(), "removeShowUsersSelectQueen getSponsorInfo");

    popuper().hide();
    EXPECT_EQ(takeCalls(), "addShowUsersSelectQueen getQueenCandidates");
    // The new request is still unanswered, so the clock goes on from 5, and it stops at 0 rather
    // than at -4.
    advance(9s);
    EXPECT_EQ(king->seconds(), 0);
}

TEST_F(Crowns, ACandidateWithoutAUserTakesNoStake)
{
    openBoard({{"candidates", three().append(Value::record())}});
    tapRow("bank:");
    EXPECT_EQ(shown(), "PopUpKings");
    EXPECT_EQ(server().count("getSponsorInfo"), 0);
}

TEST_F(Crowns, NoticesMoveTheRowsAndTheTotal)
{
    auto *queen = openBoard()->builtPage<BoxQueen>();
    // Вера goes from 40 to 600 and Галина joins with 20, because her notice carries a user. The
    // stake on Никто has none and adds no row. With Борис gone, the total is 600 + 20 + 10 = 630.
    server().send("onAddQueenStake", 600, idOf("Вера"), nullptr, false);
    server().send("onAddQueenStake", 20, idOf("Галина"), records::user("Галина"), false);
    server().send("onAddQueenStake", 900, idOf("Никто"), nullptr, false);
    server().send("onRemoveQueenCandidate", idOf("Борис"), false);
    server().send("onRemoveQueenCandidate", idOf("Никто"), false);
    EXPECT_EQ(banks(queen), (QStringList{"Вера 600", "Галина 20", "Алиса 10"}));
    EXPECT_EQ(queen->totalMoney(), 630);
    // One request came from the opening, and the five notices added three.
    EXPECT_EQ(server().count("getQueenCandidates"), 4);

    // Raising Алиса from 10 to the largest int would take the total 620 past the range, so it is
    // held at the limit.
    server().send("onAddQueenStake", std::numeric_limits<int>::max(), myId, nullptr, false);
    EXPECT_EQ(queen->totalMoney(), std::numeric_limits<int>::max());

    // A null queen leaves the former one in place, while null candidates empty the list. The total
    // comes from the reply and replaces the clamped one.
    server().reply("getQueenCandidates", board({{"queen", nullptr}, {"candidates", nullptr}}));
    EXPECT_EQ(queen->queen()->nick(), "Ольга");
    EXPECT_EQ(queen->totalMoney(), 550);
    EXPECT_TRUE(window().shows(notice("election_no_candidates"_key)));
}

TEST_F(Crowns, TheKingsNoticesReachHisHiddenBoardOnceItHasBeenOpened)
{
    const auto popup = openBoard();
    // The king's page has not been built yet, so his notice neither changes anything nor asks for
    // a board.
    server().send("onAddQueenStake", 600, myId, nullptr, true);
    EXPECT_EQ(server().count("getQueenCandidates"), 1);

    popup->setSelected("king");
    server().reply("getQueenCandidates", board());
    // From here the king's page is hidden but built, and it has to take his notices while the
    // queen's rows stay as they were.
    popup->setSelected("queen");
    server().send("onAddQueenStake", 600, myId, nullptr, true);
    server().send("onRemoveQueenCandidate", idOf("Вера"), true);
    EXPECT_EQ(banks(popup->builtPage<BoxKing>()), (QStringList{"Алиса 600", "Борис 500"}));
    EXPECT_EQ(banks(popup->builtPage<BoxQueen>()), (QStringList{"Борис 500", "Вера 40", "Алиса 10"}));
}

TEST_F(Crowns, AScrolledBoardKeepsItsPlaceAndShowsTheNewBanks)
{
    const auto crowd = [](int extra) {
        Value entries = Value::list();
        // Banks run from 100 to 4000, so 2900 is in the twelfth row from the top. The extra 7
        // makes it 2907, which tells a refreshed row from a stale one.
        for (int number = 1; number <= 40; ++number)
            entries.append(entry(u"Кандидат %1"_s.arg(number), 100 * number + extra));
        return entries;
    };
    openBoard({{"candidates", crowd(0)}});
    window().find("list")->setProperty("contentY", 480);
    ASSERT_TRUE(window().shows("2900"));

    // This lifts the last row to the top, and the reply then replaces every bank. Neither may move
    // the scroll position.
    server().send("onAddQueenStake", 9000, idOf("Кандидат 1"), nullptr, false);
    server().reply("getQueenCandidates", board({{"candidates", crowd(7)}}));
    EXPECT_EQ(window().property("list", "contentY"), 480);
    EXPECT_TRUE(window().shows("2907"));
}

TEST_F(Crowns, Gallery)
{
    // Adds a nick and a bank that strain the width, and a row without a user.
    const Value many = three().append(entry("Пользователь с очень длинным ником", 1234567)).append(Value::record());
    showInGallery("stake-loading", [] { chooseInMenu(user("Борис"), "menu_queen_stake"_key); });
    for (const bool isKing : {false, true}) {
        const QString crown = isKing ? "king" : "queen";
        showInGallery(crown + "-stake", [&] {
            chooseInMenu(user("Борис"), isKing ? "menu_king_stake"_key : "menu_queen_stake"_key);
            server().reply("getSponsorInfo", sponsorRecord(200, 100, 4700));
        });
        showInGallery(crown + "-win", [&] { announceWin(isKing ? Value() : many, isKing); });
        showInGallery(crown + "-board", [&] {
            popuper().open<PopUpKings>()->setSelected(crown);
            server().reply("getQueenCandidates", board({{"candidates", isKing ? three() : many}}));
        });
    }
    showInGallery("crown-rules", [] { popuper().open<QXPopUpQueenRulers>(); });
}

} // namespace
