/*
 * Asks the service's web side for sessions, logs and channel pictures over real HTTP, and checks
 * both what it serves and what it refuses. The requests go through one helper that waits for the
 * outcome and gives no body for a refusal. The accounts and tickets that the requests are built
 * from come straight from the service or from a joined peer.
 */
#include "platform/ManualClock.h"
#include "platform/NetworkHttp.h"
#include "service_support/LocalService.h"
#include "support/Testing.h"

#include <QImage>

namespace {

class SiteTest : public testing::Test
{
protected:
    using Body = std::optional<QByteArray>;

    Body request(const QString &path, const std::optional<Http::Form> &form = std::nullopt)
    {
        // Two layers: the outer one tells whether the handler has run, the inner one whether it
        // was given a body. A refusal therefore ends the wait at once, with an outcome that holds
        // nothing.
        std::optional<Body> outcome;
        const auto keep = [&](const Body &body) { outcome = body; };
        const QUrl url(service.siteUrl() + path);
        QObject context;
        if (form)
            http.post(url, *form, &context, keep);
        else
            http.get(url, &context, keep);
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(std::nullopt);
    }

    Body trade(const QString &token, const QString &email)
    {
        return request("oauth/gg?" + Http::encode({{"access_token", token}, {"email", email}}));
    }

    // Posts the ticket's fields back as they are, each as text.
    Body fetchLog(const Value &ticket)
    {
        Http::Form form;
        for (const Value::Entry &field : ticket.entries())
            form.append({field.key, field.value.toText()});
        return request("get", form);
    }

    ManualClock clock;
    LocalService service{clock};
    NetworkHttp http{clock};
};

TEST_F(SiteTest, TradesATokenForItsOwnersSessionOnly)
{
    const service::Account &member = service.account("member");
    const Value reply = Value::parseJson(trade(member.token, member.email).value_or(""));
    EXPECT_EQ(reply["result"]["session_id"], member.sessionId);

    EXPECT_FALSE(trade(member.token, service.account("admin").email));
    EXPECT_FALSE(trade("", member.email));
    // The token comes from a second service with the same seed, so the same member's token must
    // differ from one service to the next.
    EXPECT_FALSE(trade(LocalService(clock).account("member").token, member.email));
}

TEST_F(SiteTest, ServesALogOnlyForAnUntouchedTicketInItsTime)
{
    service::Account &member = service.account("member");
    const service::Account &vip = service.account("vip");
    // Asks for 9000 coins, but the first log line below shows -5000 with 0 left: the debit stops
    // at what the member had.
    service.world().credit(member, -9000, 30, service::Logs::action(33, &vip));
    const Value ticket = service.join("admin").call("getLogSig", member.id, "logs");

    const QStringList lines = QString::fromUtf8(fetchLog(ticket).value_or("")).split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "1709629620000\t0\t350\t1200000\t3\t\t{33} u." + vip.id + "\t-5000\t30");
    // The log runs from the newest line to older ones: this time is 432000000 ms, or five days,
    // before that of the first line.
    EXPECT_EQ(lines[3], "1709197620000\t4000\t20\t1200200\t3\t\t{37} u." + vip.id + "\t-500\t");

    // Each row replaces a single field of the ticket, so a refusal is down to that field. The
    // expiry of 9e12 lies far beyond the clock's present time.
    const Value::Entry forgeries[] = {{"user", vip.id}, {"log", "privs"}, {"expires", 9e12}, {"sig", ""}};
    for (const Value::Entry &forgery : forgeries)
        EXPECT_FALSE(fetchLog(Value(ticket).set(forgery.key, forgery.value))) << forgery.key.toStdString();

    // Moves the clock by exactly the lifetime, so the last moment itself already counts as too
    // late.
    clock.advance(service::Logs::ticketLifetime);
    EXPECT_FALSE(fetchLog(ticket));
}

TEST_F(SiteTest, EveryChannelHasAPictureOfItsOwnInBothEditions)
{
    // The logos differ anyway, so the scenes are compared below them.
    QList<QImage> scenes;
    for (const service::Channel &channel : service.world().channels()) {
        const Body jpeg = request("images/channels_ru/" + channel.id() + ".jpg");
        const QImage picture = QImage::fromData(jpeg.value_or(""), "JPEG");
        ASSERT_FALSE(picture.isNull());
        // Keeps the lower half: of a picture 100 rows high, rows 50 to 99.
        const QImage scene = picture.copy(picture.rect().adjusted(0, picture.height() / 2, 0, 0));
        EXPECT_FALSE(scenes.contains(scene)) << channel.id().toStdString();
        scenes.append(scene);
        // Compares the encoded bytes, so both editions must serve the identical file.
        EXPECT_EQ(request("images/channels_ua/" + channel.id() + ".jpg"), jpeg);
    }
    EXPECT_FALSE(request("images/channels_ru/99.jpg"));
}

} // namespace
