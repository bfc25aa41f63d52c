/*
 * Runs lines on the service's console and checks, through two connected peers, which callbacks
 * reach whom and with which arguments. The peers collect callbacks until a test takes them, so
 * taking a callback also clears it for later checks.
 */
#include "service/Console.h"

#include "platform/ManualClock.h"
#include "service_support/LocalService.h"
#include "support/Testing.h"

namespace {

class ConsoleTest : public testing::Test
{
protected:
    ManualClock clock;
    LocalService service{clock};
    Peer &member = service.join("member");
    Peer &guest = service.join();
};

TEST_F(ConsoleTest, AnAnnouncementReachesItsAudienceWithUsersFilledIn)
{
    service.command(R"(member  anything "@olga", {"#vip": ["#taras", "$now"]}, "@nobody  here", null)");

    const Value arguments = member.takeLast("anything");
    EXPECT_EQ(arguments[0]["cameraName"], "Ольга");
    EXPECT_EQ(arguments[1][service.account("vip").id],
              Value::list({service.account("taras").id, service::stamp(LocalService::startTime)}));
    EXPECT_EQ(arguments[2], "@nobody  here");
    EXPECT_TRUE(arguments[3].isNull());
    EXPECT_EQ(guest.take("anything").size(), 0);

    // The first line reaches the guest alone and the second both peers, so the guest holds [5] and
    // then [777], oldest first, while the member holds one list.
    service.command("guest updateMoney 5");
    service.command("all updateMoney");
    EXPECT_EQ(guest.take("updateMoney"), (ValueList{Value::list({5}), Value::list({777})}));
    EXPECT_EQ(member.take("updateMoney").size(), 1);
}

TEST_F(ConsoleTest, SaysWhenItHasDoneNothing)
{
    for (const char *line : {"", "dance", "member updateMoney {", "vip updateMoney 5", "olga updateMoney 5"})
        EXPECT_FALSE(service::Console(service).run(line).isDone) << line;
    EXPECT_EQ(member.take("updateMoney").size(), 0);
}

TEST_F(ConsoleTest, EverySampleIsWellFormedAndNamesKnownUsers)
{
    for (const Value &sample : service.world().seed().rows("announcements")) {
        const QString callback = sample["callback"].toText();
        service.command("member " + callback);
        // A known name is filled in, while an unknown one keeps its mark, as "@nobody  here" does
        // above, so a quote followed by a mark means that the sample names nobody.
        EXPECT_THAT(member.takeLast(callback).describe().toStdString(), testing::Not(testing::ContainsRegex("\"[@#]")));
    }
}

} // namespace
