/*
 * Plays whole conversations between the application and a second client through the local service.
 * One side speaks, `settle` lets the answers arrive, and the test reads the last line of the
 * current room or what the peer received.
 */
#include "app_support/ChatTest.h"
#include "app_support/ServiceTest.h"
#include "core/translator/QXTranslator.h"

namespace {

class ChatServiceTest : public ServiceTest
{
protected:
    // The room must have at least one line, as `back` on an empty list is undefined.
    static const RichParagraph &lastLine() { return *app().chat().currentRoom()->flow().paragraphs().back(); }
};

TEST_F(ChatServiceTest, TwoViewersTalkAndOneFollowsAChannelLink)
{
    signInAs("member");
    watch();
    Peer &other = join("vip");

    app().connector().sendMessage("1", "привет :)");
    settle();
    // The smile travels as a code and is shown as ":)" again in the sender's own line.
    EXPECT_EQ(other.takeLast("addMessage")[1]["text"], "привет *smile*");
    EXPECT_EQ(lastLine().plainText(), me().nick() + " привет :)");

    other.say("1", "переключай на *c2*");
    settle();
    // The "*c2*" in the line has become a link, and tapping it changes both the channel and the
    // room.
    ASSERT_TRUE(ChatTest::tapLink(lastLine()));
    settle();
    EXPECT_EQ(config().transKey(), "2");
    EXPECT_EQ(app().chat().currentRoom()->id(), "2");
}

TEST_F(ChatServiceTest, AModeratorDeletesALineAndItStaysDeletedInTheReopenedRoom)
{
    signInAs("moderator");
    watch();
    join("member").say("1", "грубость");
    settle();

    ASSERT_TRUE(ChatTest::tapLink(lastLine()));
    settle();
    const QStringList lines = app().chat().currentRoom()->flow().plainLines();
    EXPECT_TRUE(lines.last().contains(notice("message_is_removed"_key)));

    // Leaving and returning has to bring back the same lines, the removal notice included.
    watch("2");
    watch("1");
    EXPECT_EQ(app().chat().currentRoom()->flow().plainLines(), lines);
}

} // namespace
