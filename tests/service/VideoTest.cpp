/*
 * Streams real video from the service and lets ffprobe, a separate process, report what arrives at
 * the address that a user was given. It runs on the system clock, since ffprobe keeps real time.
 */
#include "platform/SystemClock.h"
#include "service_support/LocalService.h"
#include "support/Testing.h"

#include <QProcess>

namespace {

class VideoTest : public testing::Test
{
protected:
    QString address(const QString &account, const QString &channelId, bool highQuality)
    {
        return service.join(account).call("needPlayCamera", channelId, highQuality)["url"].toText();
    }

    /// What ffprobe finds at the address: the codec of each track, and the picture's height.
    static QStringList probe(const QString &url)
    {
        QProcess ffprobe;
        ffprobe.start("ffprobe", {"-v", "error", "-analyzeduration", "1500000", "-show_entries",
                                  "stream=codec_name,height", "-of", "csv=p=0", url});
        // The service that feeds ffprobe runs in this process, so the wait must let it go on
        // working.
        EXPECT_TRUE(waitUntil([&] { return ffprobe.state() == QProcess::NotRunning; }, 120s));
        // A picture track gives a line such as "h264,360" and a sound track just "aac". A failed
        // probe prints nothing here and gives an empty list.
        return QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    SystemClock clock;
    LocalService service{clock, {.hasVideo = true}};
};

TEST_F(VideoTest, StreamsPictureAndSoundInTheQualityThatTheUserMayHave)
{
    const QString low = address("member", "1", false);
    // The member asks for high quality and still gets the low address.
    EXPECT_EQ(address("member", "1", true), low);
    EXPECT_THAT(probe(low), testing::IsSupersetOf({"h264,360", "aac"}));
    EXPECT_THAT(probe(address("vip", "1", true)), testing::IsSupersetOf({"h264,720", "aac"}));

    service.command("stop-video");
    EXPECT_THAT(probe(low), testing::IsEmpty());
    service.command("start-video");
    EXPECT_THAT(probe(low), testing::Contains("h264,360"));
}

} // namespace
