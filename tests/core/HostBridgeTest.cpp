/*
 * Checks how three bridges between the client and its hosting page treat the same set of hooks:
 * one forwards only purchase orders to the server, one calls functions of the page, and one offers
 * a single invitation box. A scripted page records the calls made to it and keeps the functions
 * published to it, so a test can watch one direction and drive the other. Server replies are given
 * by hand between the steps, and the page calls are taken after them.
 */
#include "app_support/AppTest.h"
#include "core/apiproxy/HostPage.h"
#include "core/apiproxy/QXApiProxyBA.h"
#include "core/apiproxy/QXApiProxyGG.h"
#include "core/apiproxy/QXApiProxyMM.h"
#include "economy/real/PopUpBuyReal.h"
#include "economy/real/PopUpPayRequest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptedPage final : public HostPage
{
public:
    // With missing left unset, every named function exists; setting it takes one function away
    // from the page.
    bool has(const QString &name) const override { return name != missing; }
    void publish(const QString &name, Function function) override { published.insert(name, std::move(function)); }

    /// The calls since the last time, each a name followed by its arguments.
    QStringList takeCalls() { return std::exchange(m_calls, {}); }

    QString missing;
    QHash<QString, Function> published;

private:
    // Name and arguments are joined by single spaces, so changeLocale with uk_UA is kept as
    // "changeLocale uk_UA", and a call without arguments is just its name.
    void invoke(const QString &name, const ValueList &arguments) override
    {
        QStringList words{name};
        for (const Value &argument : arguments)
            words.append(argument.toText());
        m_calls.append(words.join(u' '));
    }

    QStringList m_calls;
};

// The sequence matters: the tests compare the recorded page calls in this same order.
void useEveryHook(QXApiProxy &bridge)
{
    bridge.changeLocale("uk_UA");
    bridge.showInviteBox();
    bridge.showLogIn("why");
    bridge.showStopToGuest();
    bridge.addPayRequest();
    bridge.removePayRequest();
    bridge.showInstallBox();
    bridge.showSettingsBox();
}

class HostBridgeTest : public AppTest
{
protected:
    // Quits while page still exists, because a test may have given the application a bridge that
    // refers to it, and members are destroyed right after this body.
    ~HostBridgeTest() override { quit(); }

    ScriptedPage page;
};

TEST_F(HostBridgeTest, TheInstalledBridgeOnlyPassesOrdersOn)
{
    ASSERT_TRUE(dynamic_cast<QXApiProxyGG *>(&app().api()));
    // Drops the calls made during start-up, so that the check below sees only what the hooks
    // cause.
    server().calls.clear();
    useEveryHook(app().api());
    EXPECT_TRUE(server().calls.empty());
    EXPECT_FALSE(app().api().isFriends());

    // A number, a text, a list and a record must each arrive unchanged as the one argument; the
    // list must not be spread into several.
    for (const Value &order : {Value(5), Value("five"), Value::list({5}), Value::record({{"sum", 5}})}) {
        app().api().buyReal(order);
        EXPECT_EQ(server().last("buyReal").arguments, Value::list().append(order));
        server().reply("buyReal", true);
    }
    EXPECT_EQ(shown(), "");
}

TEST_F(HostBridgeTest, TheSiteBridgeCallsTheFunctionsThatThePageHas)
{
    QXApiProxyBA bridge(page);
    bridge.init();
    useEveryHook(bridge);
    // The invite, install and settings boxes leave no trace, even though this page claims to have
    // every function.
    EXPECT_THAT(page.takeCalls(), ElementsAre("initApp", "changeLocale uk_UA", "showLogIn why", "showStopToGuest",
                                              "addPayRequest", "removePayRequest"));

    page.missing = "changeLocale";
    bridge.changeLocale("ru_RU");
    EXPECT_THAT(page.takeCalls(), IsEmpty());
}

TEST_F(HostBridgeTest, TheSiteSignsTheUserInAndOut)
{
    const QXApiProxyBA bridge(page);
    // Building the bridge is enough to publish this function: init() has not been called here.
    page.published["logIn"](Value::list({"session"}));
    EXPECT_EQ(server().last("logInSession").arguments, Value::list({"session"}));
    signIn();

    page.published["logOut"](Value::list());
    server().reply("logOut", true);
    EXPECT_TRUE(me().isGuest());
}

TEST_F(HostBridgeTest, TheNetworkBridgeOffersOnlyTheInviteBox)
{
    QXApiProxyMM bridge(page);
    useEveryHook(bridge);
    EXPECT_THAT(page.takeCalls(), ElementsAre("mailru.app.friends.invite"));
    EXPECT_THAT(page.published.keys(), ElementsAre("onInvitesSent"));
}

TEST_F(HostBridgeTest, TheHostLearnsWhetherAPayoutIsPending)
{
    app().setApi(std::make_unique<QXApiProxyBA>(page));
    signIn();
    const auto hub = popuper().open<PopUpBuyReal>();
    // Null means that no request is pending, and the page is told so.
    server().reply("getPayRequest", nullptr);
    EXPECT_THAT(page.takeCalls(), ElementsAre("removePayRequest"));

    popuper().open<PopUpPayRequest>()->send("4100");
    server().reply("addPayRequest", 3);
    server().reply("getPayRequest", Value::record());
    // Both replies are in before the calls are taken, and the page hears the same notice twice. An
    // empty record, unlike null, does not withdraw the request.
    EXPECT_THAT(page.takeCalls(), ElementsAre("addPayRequest", "addPayRequest"));

    hub->cancelPayRequest();
    server().reply("cancelPayRequest", 2);
    EXPECT_THAT(page.takeCalls(), ElementsAre("removePayRequest"));
}

} // namespace
