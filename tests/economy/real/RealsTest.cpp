/*
 * Plays both ends of the trade in reals: a test opens a popup, works it through the window or its
 * own methods, answers as the scripted server, then checks the arguments sent or the popup on top.
 * A reply needs a call already made, so it follows the step that sends one.
 */
#include "app_support/AppTest.h"
#include "economy/real/PopUpBuyReal.h"
#include "economy/real/PopUpPayRequest.h"
#include "economy/real/PopUpRealsToMoney.h"
#include "economy/real/RealUtils.h"

namespace {

class RealsTest : public AppTest
{
protected:
    RealsTest() { signIn(); }

    // Opening the hub is what sends getPayRequest, so the reply has to come after it. A record
    // leaves the hub with a request to cancel, null with none.
    std::shared_ptr<PopUpBuyReal> openHub(const Value &pending)
    {
        auto hub = popuper().open<PopUpBuyReal>();
        server().reply("getPayRequest", pending);
        return hub;
    }

    const Value request =
        Value::record({{"reals", 1'200'000}, {"accountYA", "410011234567890"}, {"time", records::serverTime}});
};

TEST_F(RealsTest, AmountsAreRoundedAndWorded)
{
    // A real is worth 0.005 roubles: 299 gives 1.495 and so 1, while 300 gives 1.5 and so 2. The
    // half in -100 comes out as 0, not -1, and a missing amount counts as zero.
    const std::pair<Value, int> sums[] = {{99, 0}, {100, 1}, {299, 1}, {300, 2}, {-100, 0}, {{}, 0}};
    for (const auto &[reals, sum] : sums)
        EXPECT_EQ(PayRequest::createFromFMS(Value::record({{"reals", reals}}))->sum(), sum) << reals;

    // The last two digits matter, not just the last: 111 ends in 1 like 21, yet takes the plural
    // of 11.
    EXPECT_EQ(RealUtils::getRealStr(21), "21 реал");
    EXPECT_EQ(RealUtils::getRealStr(104), "104 реала");
    EXPECT_EQ(RealUtils::getRealStr(111), "111 реалов");
}

TEST_F(RealsTest, ARequestKeepsItsUserUntilARecordNamesOne)
{
    const auto pay = PayRequest::createFromFMS(request);
    EXPECT_FALSE(pay->user());
    pay->importFromFMS(Value::record({{"user", records::user("Борис")}}));
    // This record has no user, and importing it must not wipe the one already known.
    pay->importFromFMS(request);
    EXPECT_EQ(pay->user()->nick(), "Борис");
}

TEST_F(RealsTest, AFiledRequestShowsInTheHubUntilItIsCancelled)
{
    const auto hub = openHub(nullptr);
    EXPECT_FALSE(window().find("cancel"));
    window().tap("request");
    window().type(" 41 x");
    window().tap("send");
    // The account goes out exactly as typed, leading blank included; judging it is left to the
    // server's code.
    EXPECT_EQ(server().last("addPayRequest").arguments, Value::list({" 41 x"}));

    // Code 3 accepts the filing, and the hub asks for the request anew, loading until that is
    // answered.
    server().reply("addPayRequest", 3);
    EXPECT_TRUE(hub->loading());
    server().reply("getPayRequest", request);
    EXPECT_TRUE(window().shows("6000 руб."));

    window().tap("cancel");
    EXPECT_EQ(server().last("cancelPayRequest").arguments, Value::list({myId}));
    server().reply("cancelPayRequest", 2);
    EXPECT_TRUE(window().find("request"));
    // One query came from opening and one from the filing; cancelling drops the request without a
    // third.
    EXPECT_EQ(server().count("getPayRequest"), 2);
}

TEST_F(RealsTest, RefusalsCoverThePopupThatAsked)
{
    // Code 4 brings no notice, so the form itself stays on top.
    const std::pair<int, QString> filings[] = {{1, notice("you_are_already_send_request"_key)},
                                               {2, notice("you_have_no_one_million_reals"_key)},
                                               {4, "PopUpPayRequest"},
                                               {5, notice("incorrect_account_number"_key)}};
    for (const auto &[code, outcome] : filings) {
        popuper().open<PopUpPayRequest>()->send({});
        EXPECT_EQ(server().last("addPayRequest").arguments, Value::list({""}));
        server().reply("addPayRequest", code);
        EXPECT_EQ(shown(), outcome);
    }

    const std::pair<int, QString> cancellations[] = {{1, notice("you_have_no_exchange_request"_key)},
                                                     {3, notice("you_have_not_enough_permissions"_key)},
                                                     {4, "PopUpBuyReal"}};
    for (const auto &[code, outcome] : cancellations) {
        const auto hub = openHub(request);
        hub->cancelPayRequest();
        server().reply("cancelPayRequest", code);
        EXPECT_EQ(shown(), outcome);
        // A refused cancellation must leave the request in place.
        EXPECT_TRUE(hub->pay());
    }
}

TEST_F(RealsTest, TheAmountIsTheWholeNumberTypedOrZero)
{
    // Fractions are cut towards zero, and what does not fit an int becomes 0 instead of wrapping:
    // 4294967396 is 2^32 + 100 and would otherwise turn into 100.
    const std::pair<const char *, int> cases[] = {
        {"150", 150},      {" 40 ", 40},      {"12.7", 12},       {"-3.9", -3},
        {"abc", 0},        {"", 0},           {"Infinity", 0},    {"2147483647.5", 2147483647},
        {"2147483648", 0}, {"4294967396", 0}, {"-4294967196", 0},
    };
    const auto popup = popuper().open<PopUpRealsToMoney>();
    for (const auto &[typed, amount] : cases) {
        popup->convert(typed);
        EXPECT_EQ(server().last("realsToMoney").arguments, Value::list({amount})) << typed;
    }
}

TEST_F(RealsTest, OfTwoConversionsInARowTheSecondIsZeroAndItsReplyLeavesTheHubOpen)
{
    openHub(false);
    window().tap("convert");
    window().type("150");
    window().press(Qt::Key_Return);
    // Taken before the tap, after which last() gives the second call.
    ScriptedConnection::Call &first = server().last("realsToMoney");
    window().tap("sendBut");
    EXPECT_EQ(first.arguments[0], 150);
    EXPECT_EQ(server().last("realsToMoney").arguments[0], 0);

    first.reply(true);
    flushEvents();
    server().reply("realsToMoney", true);
    EXPECT_EQ(shown(), "PopUpBuyReal");
    // Opening asked once, so the two successes together cause only one more query.
    EXPECT_EQ(server().count("getPayRequest"), 2);
}

TEST_F(RealsTest, TheNoticesOfTooFewRealsLeadToTheHubAndComeBack)
{
    popuper().open<PopUpRealsToMoney>()->convert("5");
    server().reply("realsToMoney", false);
    window().tap("hub");
    // Each hide uncovers the popup beneath, so the list runs from the newest back to the first
    // opened.
    for (const char *expected : {"PopUpBuyReal", "PopUpNoReals", "PopUpRealsToMoney"}) {
        EXPECT_EQ(shown(), expected);
        popuper().hide();
    }

    server().send("removeFromPayedTrans", records::idOf("Борис"), 25);
    window().tap("reals");
    EXPECT_EQ(shown(), "PopUpBuyReal");
    popuper().hide();
    EXPECT_EQ(shown(), "PopUpNoMoneyPriceTrans");
}

TEST_F(RealsTest, Gallery)
{
    // Left unanswered on purpose, as a reply would end the loading state.
    showInGallery("reals-loading", [] { popuper().open<PopUpBuyReal>(); });
    showInGallery("reals-hub", [this] { openHub(nullptr); });
    showInGallery("reals-pending", [this] { openHub(request); });
    showInGallery("reals-convert", [] { popuper().open<PopUpRealsToMoney>(); });
    showInGallery("reals-request", [] { popuper().open<PopUpPayRequest>(); });
    showInGallery("reals-short", [] { app().showNoReal(); });
}

} // namespace
