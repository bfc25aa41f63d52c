// A path that dies under the link, as when a NAT entry is dropped, leaves the calls on it without replies, and the
// link notices only some forty seconds later. What the user sent in between must come back to them rather than pass
// for delivered.

#include "app_support/ServiceTest.h"
#include "chat/QXChat.h"
#include "chat/composer/PopUpSendMessage.h"
#include "profile/mail/QXPopUpWriteMail.h"
#include "rtmp/PrivateNetwork.h"

namespace {

/// The link notices a dead path in 35 to 42 seconds.
constexpr auto noticeLimit = 60s;
constexpr auto reconnectDelay = 5s;

class DeadPathServiceTest : public ServiceTest
{
};

TEST_F(DeadPathServiceTest, ALineAndALetterAwaitingTheirRepliesComeBackTypedAndNeverPassForSent)
{
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();

    signInAs(u"member"_s);
    watch();
    const auto room = app().chat().getRoom(u"1"_s);
    const QStringList linesBefore = room->flow().plainLines();
    const QString line = u"кто-нибудь слышит?"_s;
    const QString letterText = u"Письмо, которое не дойдёт"_s;

    ASSERT_TRUE(Program("ip", {"link", "set", "lo", "down"}).succeeds());
    popuper().open<PopUpSendMessage>()->send(line);
    ASSERT_EQ(room->flow().plainLines().size(), linesBefore.size() + 1) << "the line shows before its reply";
    const auto letter = makeShared<QXPopUpWriteMail>();
    letter->setUser(seededUser(u"vip"_s));
    popuper().show(letter);
    letter->send(letterText);
    ASSERT_EQ(shown(), "");

    ASSERT_TRUE(waitUntil([] { return app().state() == QX::Connect; }, noticeLimit)) << "the dead path went unseen";
    flushEvents();
    EXPECT_EQ(room->flow().plainLines(), linesBefore);
    EXPECT_EQ(shown(), notice("request_lost"_key));
    QStringList drafts;
    for (popuper().hide(); popuper().visible(); popuper().hide()) {
        if (const auto *composer = current<PopUpSendMessage>())
            drafts.append(composer->draft());
        else if (const auto *mail = current<QXPopUpWriteMail>())
            drafts.append(mail->draft());
    }
    EXPECT_THAT(drafts, testing::UnorderedElementsAre(line, letterText));

    ASSERT_TRUE(Program("ip", {"link", "set", "lo", "up"}).succeeds());
    advance(reconnectDelay);
    ASSERT_TRUE(waitUntil([] { return app().state() == QX::Normal; }));
    settle();
    for (const Value::Entry &history : service.world().rooms().keptHistory().entries()) {
        for (const Value::Entry &kept : history.value.entries())
            EXPECT_NE(kept.value["text"].toText(), line) << "in room " << history.key.toStdString();
    }
    for (const service::Account::Letter &kept : account(u"vip"_s).letters)
        EXPECT_NE(kept.text, letterText);
}

} // namespace
