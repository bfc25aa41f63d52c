// A path that dies without a word, as when a NAT entry is dropped or a cable pulled, leaves nothing on the wire to
// react to. The connection must notice on its own, as a network error, and within a minute.

#include "rtmp/PrivateNetwork.h"
#include "rtmp/ServerFixture.h"

using namespace rtmp;

namespace {

constexpr auto noticeLimit = 60s;

struct Silence {
    const char *name;
    /// Whether a call is left without the peer's acknowledgement, or the link is idle.
    bool sendsIntoIt;
};

class DeadPath : public ServerFixture, public testing::WithParamInterface<Silence>
{
};

INSTANTIATE_TEST_SUITE_P(Silence, DeadPath,
                         testing::Values(Silence{"OfAnIdleLink", false}, Silence{"UnderAnUnansweredCall", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(DeadPath, IsANetworkErrorWithinAMinute)
{
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();

    std::optional<Connection::Error> error;
    QObject::connect(connection.get(), &Connection::errorOccurred,
                     [&](Connection::Error reported) { error = reported; });
    connectOver("rtmpe");
    ASSERT_EQ(nextCode(), code::connectSuccess);
    roundTrip();

    ASSERT_TRUE(Program("ip", {"link", "set", "lo", "down"}).succeeds());
    if (GetParam().sendsIntoIt)
        connection->call("echo", {}, "lost");

    ASSERT_TRUE(waitUntil([this] { return !codes.isEmpty(); }, noticeLimit)) << "still connected";
    EXPECT_EQ(error, Connection::Error::Network) << lastInfo.describe().toStdString();
    EXPECT_EQ(codes, QStringList{code::connectFailed});
}

} // namespace
