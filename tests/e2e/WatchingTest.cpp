#include "e2e_support/Client.h"
#include "service/Channel.h"
#include "service/Seed.h"
#include "service/video/Frame.h"
#include "support/Testing.h"

namespace {

/// The mean difference of two pictures' colours, from 0 to 255, looking only at their broad shapes.
double difference(const QImage &first, const QImage &second)
{
    const auto coarse = [](const QImage &image) {
        return image.scaled(16, 9, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    };
    const QImage a = coarse(first);
    const QImage b = coarse(second);
    double sum = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        sum += std::abs(a.constBits()[i] - b.constBits()[i]);
    return sum / double(a.sizeInBytes());
}

class Watching : public testing::Test
{
protected:
    /// Waits until the screen has shown a second's worth of different pictures, each of them that channel's.
    testing::AssertionResult plays(const QString &channelId)
    {
        constexpr double alike = 12;
        const service::Seed seed = service::Seed::builtIn();
        const service::Channel channel(seed.row(u"channels"_s, u"id"_s, channelId), seed);

        QImage published;
        QImage last;
        int changes = 0;
        double distance = -1;
        const auto hasPlayed = [&] {
            const auto picture = client.find(u"picture"_s);
            const QImage seen = picture && !client.find(u"bi"_s) ? screen.grab(picture->area) : QImage();
            if (seen.isNull() || seen == std::exchange(last, seen))
                return false;
            if (published.size() != picture->bounds.size())
                published = service::paintFrame(channel, picture->bounds.size(), 0);
            distance = difference(seen, published.copy(picture->area.translated(-picture->bounds.topLeft())));
            changes = distance < alike ? changes + 1 : 0;
            return changes >= 25;
        };
        return testing::AssertionResult(waitUntil(hasPlayed, 2min))
               << "Channel " << channelId.toStdString() << " changed " << changes << " times and differs by "
               << distance;
    }

    LocalService service;
    Screen screen{{360, 640}};
    Client client{screen, service.addresses()};
};

} // namespace

TEST_F(Watching, ATapOnATilePlaysThatChannel)
{
    client.tap(u"Терра"_s);
    ASSERT_TRUE(plays(u"1"_s));
    client.screenshot(u"watching"_s);

    screen.press(u"Home"_s);
    client.tap(u"Город 24"_s);
    EXPECT_TRUE(plays(u"2"_s));
}

TEST_F(Watching, ThePictureReturnsAfterTheMediaServerIsKilledAndRestarted)
{
    client.tap(u"Терра"_s);
    ASSERT_TRUE(plays(u"1"_s));

    service.command(u"stop-video"_s);
    ASSERT_TRUE(waitUntil([&] { return client.find(u"bi"_s).has_value(); }));
    client.screenshot(u"waiting"_s);
    service.command(u"start-video"_s);
    EXPECT_TRUE(plays(u"1"_s));
}
