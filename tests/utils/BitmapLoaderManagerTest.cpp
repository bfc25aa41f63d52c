/*
 * Checks how channel pictures are addressed, shared, retried, validated and cached. Scripted HTTP
 * requests are answered or failed by hand and a test clock is advanced by exact amounts, so no
 * test waits in real time. Subscribers collect the pictures they receive, and the length of the
 * request list shows whether the manager went to the network or used what it had.
 */
#include "utils/BitmapLoaderManager.h"

#include "platform/LocaleIDs.h"
#include "support/TestPicture.h"
#include "support/TestPlatform.h"
#include "support/Testing.h"

namespace {

const QString site = u"http://pictures.test/tv/"_s;

// Passes itself as the context of its callback, so the manager can tell subscribers apart and
// notice when one is destroyed.
struct Subscriber : QObject {
    void ask(BitmapLoaderManager &manager, const QString &channelId = u"news"_s)
    {
        manager.loadChannel(channelId, this, [this](const QImage &picture) { pictures.append(picture); });
    }

    QList<QImage> pictures;
};

struct PictureLoading : testing::Test {
    TestPlatform platform;
    // A reference to the platform's own list: clearing it in a test clears what the platform has
    // recorded.
    std::deque<ScriptedHttp::Request> &requests = platform.http().requests;
    BitmapLoaderManager manager{{site, LocaleIDs::RU}};
    Subscriber first;
    Subscriber second;
};

TEST_F(PictureLoading, TheAddressFollowsTheEditionAndNoIdCanLeaveItsFolder)
{
    const struct {
        BitmapLoaderManager::Site site;
        QString id;
        QByteArray address;
    } cases[] = {
        {{site, LocaleIDs::RU}, u"news"_s, "http://pictures.test/tv/images/channels_ru/news.jpg"},
        {{site, LocaleIDs::UA}, u"1+1"_s, "http://pictures.test/tv/images/channels_ua/1%2B1.jpg"},
        {{site, LocaleIDs::UA, true}, u"news"_s, "http://pictures.test/images/channels/new/news.jpg"},
        {{site, LocaleIDs::RU}, u"../a?b#%2e"_s, "http://pictures.test/tv/images/channels_ru/..%2Fa%3Fb%23%252e.jpg"},
        {{site, u"en_US"_s}, u"news"_s, ""},
    };
    for (const auto &row : cases) {
        requests.clear();
        BitmapLoaderManager ofEdition(row.site);
        first.ask(ofEdition, row.id);
        EXPECT_EQ(requests.empty() ? QByteArray() : requests.back().url.toEncoded(), row.address);
    }
}

TEST_F(PictureLoading, AllWhoAskShareOneTransferAndOnePicture)
{
    first.ask(manager);
    first.ask(manager);
    second.ask(manager);
    requests.back().answer(pictureFile(Qt::red));
    // Asking twice before the answer still brings one picture, so repeated requests of one
    // subscriber are merged.
    ASSERT_EQ(first.pictures.size(), 1);

    second.ask(manager);
    ASSERT_EQ(second.pictures.size(), 2);
    EXPECT_EQ(requests.size(), 1);
    for (const QImage &picture : second.pictures)
        EXPECT_EQ(picture.constBits(), first.pictures[0].constBits());
}

TEST_F(PictureLoading, ASubscriberThatLeftOrWasDestroyedIsNotCalled)
{
    auto doomed = std::make_unique<QObject>();
    manager.loadChannel(u"news"_s, &first, [&](const QImage &) {
        // The second subscriber dies while the answer is being handed out, so its callback has to
        // be skipped even though it was registered when delivery began.
        doomed.reset();
        first.ask(manager);
    });
    manager.loadChannel(u"news"_s, doomed.get(), [](const QImage &) { ADD_FAILURE(); });
    second.ask(manager);
    manager.unloadChannel(u"news"_s, &second);

    requests.back().answer(pictureFile(Qt::red));
    EXPECT_TRUE(second.pictures.isEmpty());
    EXPECT_EQ(first.pictures.size(), 1) << "a callback finds its own picture in the cache";
}

TEST_F(PictureLoading, RetriesAfterGrowingWaitsAndGivesUpAtTheSixthFailure)
{
    first.ask(manager);
    // The wait grows by two seconds with each failure. Probing 1 ms before it ends and then
    // exactly at its end pins its length from both sides.
    for (const auto wait : {2s, 4s, 6s, 8s, 10s}) {
        const std::size_t attempts = requests.size();
        requests.back().fail();
        platform.clock().advance(wait - 1ms);
        ASSERT_EQ(requests.size(), attempts);
        platform.clock().advance(1ms);
        ASSERT_EQ(requests.size(), attempts + 1);
    }
    requests.back().fail();
    platform.clock().advance(1min);
    // One first attempt and five retries make six; a further minute brings no seventh.
    ASSERT_EQ(requests.size(), 6);

    // A new request starts the count afresh, with a wait of 2 s again, while the subscriber from
    // the abandoned round gets nothing.
    second.ask(manager);
    requests.back().fail();
    platform.clock().advance(2s);
    requests.back().answer(pictureFile(Qt::red));
    EXPECT_EQ(second.pictures.size(), 1);
    EXPECT_TRUE(first.pictures.isEmpty());
}

TEST_F(PictureLoading, AbsurdPicturesFailAndLargeOnesShrink)
{
    first.ask(manager);
    for (const QByteArray &body :
         {""_ba, "<html>Not found</html>"_ba, pictureFile(Qt::red, {20000, 1}), pictureFile(Qt::red, {8, 8}, "bmp")}) {
        requests.back().answer(body);
        ASSERT_TRUE(first.pictures.isEmpty()) << body.left(8).toStdString();
        // Ten seconds cover each of the waits reached here (2, 4, 6 and 8 s). Four failures stay
        // below the limit, so a fifth request is open after the loop.
        platform.clock().advance(10s);
    }
    requests.back().answer(pictureFile(Qt::red, {2560, 20}, "png"));
    ASSERT_EQ(first.pictures.size(), 1);
    EXPECT_EQ(first.pictures[0].size(), QSize(1280, 10));
}

TEST_F(PictureLoading, APictureStaysCachedOnlyWhileItIsAskedFor)
{
    first.ask(manager);
    requests.back().answer(pictureFile(Qt::red));
    // The four rounds add up to 240 s, twice the idle time that drops the picture below, so it
    // survives only because each request renews it.
    for (int round = 0; round < 4; ++round) {
        platform.clock().advance(60s);
        first.ask(manager);
    }
    EXPECT_EQ(requests.size(), 1);

    platform.clock().advance(120s);
    first.ask(manager);
    EXPECT_EQ(requests.size(), 2);
}

} // namespace
