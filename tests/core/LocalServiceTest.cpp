/*
 * Runs the client against a local service with its own accounts, covering sign-in, a reconnection
 * and chat in a channel's room. Results arrive in their own time, so the tests wait for a
 * condition or let the link settle before they check anything that depends on the service.
 */
#include "app_support/ServiceTest.h"
#include "chat/QXChat.h"
#include "chat/QXChatRoom.h"
#include "core/accounts/AccountsManager.h"
#include "core/translator/QXTranslator.h"
#include "tv/tvchannels/TVChannels.h"

namespace {

using LocalServiceTest = ServiceTest;

TEST_F(LocalServiceTest, AGuestSignsInThroughTheAccountSiteAndStaysSignedInOverAReconnection)
{
    EXPECT_EQ(app().tvChannels().getTitle("1"), "Терра");
    EXPECT_TRUE(app().isSherif(account("sheriff").id));
    EXPECT_TRUE(app().isQueen(account("olga").id));

    accounts().names = {account("vip").email};
    app().accountsManager().getAuthToken();
    accounts().report(AccountsExtensionEvent::Type::Token, account("vip").token);
    ASSERT_TRUE(waitUntil([] { return me().nick() == "Виктория"; }));
    EXPECT_TRUE(me().isVIP());

    service.command("stop-chat");
    // The drop must be noticed before the chat starts again; otherwise the last check could pass
    // on the old connection.
    ASSERT_TRUE(waitUntil([this] { return !link().isConnected(); }));
    service.command("start-chat");
    advance(5s);
    EXPECT_TRUE(waitUntil([this] { return account("vip").isOnline(); }));
}

TEST_F(LocalServiceTest, AMemberChatsInTheWatchedChannelsRoom)
{
    signInAs("member");
    watch();
    Peer &other = join("vip");
    ASSERT_TRUE(app().chat().currentRoom());
    EXPECT_EQ(app().chat().currentRoom()->id(), "1");

    app().connector().sendMessage("1", "Привет :)", {}, false);
    settle();
    // The peer's copy is checked, which shows that the smiley was replaced on the way and not just
    // on the sender's screen.
    EXPECT_EQ(other.takeLast("addMessage")[1]["text"], "Привет *smile*");

    announce("member updateMoney 42");
    EXPECT_EQ(me().money(), 42);
}

} // namespace
