/*
 * Plays encoded test clips through a player on a manual clock and checks what a viewer saw and
 * heard, and when. A test encodes a clip into messages, may cut, shift or damage them, and hands
 * them over either in time with `broadcast` or in one go with `deliverAtOnce`. The verdict then
 * comes from the viewer's records: picture numbers, starts of tones, freezes and the order of
 * "full" and "empty".
 */
#include "media/Viewer.h"

#include <QRandomGenerator>

#include <numeric>

using testing::ElementsAre;
using Type = rtmp::MediaMessage::Type;

namespace {

// In milliseconds, the time of two pictures at 25 a second.
constexpr int syncLimit = 80;
/// One picture's time, and the slack that the playhead has against the sound.
constexpr int smooth = 60;

// Takes `from` in and leaves `to` out, so adjoining parts of a clip neither repeat a message nor
// lose one.
Messages between(const Messages &messages, quint32 from, quint32 to)
{
    Messages part;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(part),
                 [&](const auto &message) { return message.timestamp >= from && message.timestamp < to; });
    return part;
}

/// How far the last picture seen is behind the end of a clip that has just been delivered.
Millis latency(const Viewer &viewer, const TestClip &clip)
{
    // Picture numbers start again after 255, hence the remainder. For a clip of 10 s whose last
    // picture seen is 230, it gives (250 - 230) % 256 = 20 pictures, or 800 ms. At least one
    // picture must have been seen.
    return (clip.seconds * 25 - viewer.seen.back().number) % 256 * 40ms;
}

} // namespace

TEST(Player, ShowsEveryPictureAndPlaysTheToneInEachCodec)
{
    const TestClip clips[] = {
        {},
        {.audio = u"libmp3lame -ar 44100 -ac 2"_s},
        {.video = u"libx264 -qp 10 -pix_fmt yuv444p"_s, .audio = u"aac -ar 48000 -ac 6"_s},
        {.video = u"libx264 -qp 10 -pix_fmt yuv422p"_s},
        {.video = u"libx264 -qp 10 -pix_fmt yuvj422p"_s},
        {.video = u"flv -q:v 1"_s, .audio = u"nellymoser -ar 8000"_s},
        {.video = u"flashsv"_s, .audio = u"adpcm_swf -ar 22050"_s},
        {.video = u"flashsv2"_s, .audio = u"libspeex -ar 16000"_s},
        {.video = u"flv -q:v 1"_s, .audio = u"pcm_s16le -ar 11025 -ac 2"_s},
        {.video = u"flv -q:v 1"_s, .audio = u"pcm_alaw -ar 8000"_s},
    };
    for (const TestClip &clip : clips) {
        SCOPED_TRACE((clip.video + u", "_s + clip.audio).toStdString());
        Viewer viewer;
        viewer.broadcast(clip.encode());

        ASSERT_GE(viewer.seen.size(), 85U);
        int expected = 0;
        for (const auto &picture : viewer.seen) {
            // Moves on only when the number is the next one, so a repeated picture passes and a
            // gap fails: 0, 1, 1, 2 is fine, while 0, 2 leaves `expected` at 0.
            expected += picture.number == expected + 1;
            EXPECT_EQ(picture.number, expected);
            // The 4:4:4 and 4:2:2 sources have to arrive in this layout too.
            EXPECT_EQ(picture.layout, QVideoFrameFormat::Format_YUV420P);
        }
        EXPECT_EQ(viewer.tones.size(), 2U);
        EXPECT_LE(viewer.worstSync().count(), syncLimit);

        // Starts 60,000 samples in and counts the steps from below zero to zero or above in 24,000
        // pairs of neighbours, one step for each period. At 48,000 samples a second that is half a
        // second, so 440 Hz gives 220. The channel must hold at least 84,001 samples.
        const auto halfSecond = viewer.leftChannel.begin() + 60'000;
        const int periods = std::inner_product(halfSecond, halfSecond + 24'000, halfSecond + 1, 0, std::plus(),
                                               [](int sample, int next) { return sample < 0 && next >= 0; });
        EXPECT_NEAR(periods, 220, 2) << "the tone is 440 Hz";
    }
}

TEST(Player, PictureFollowsTheSoundOfAnyDevice)
{
    const Messages clip = TestClip{.seconds = 8}.encode();
    // One device plays 5 % too slowly, one 2 % too fast, and one is heard 250 ms late. The
    // pictures have to follow the sound, since the clock alone would drift from it.
    for (const Speaker &speaker : {Speaker{.speed = 0.95}, Speaker{.speed = 1.02}, Speaker{.latency = 250ms}}) {
        Viewer viewer(1s, speaker);
        viewer.broadcast(clip);
        EXPECT_GE(viewer.tones.size(), 3U);
        EXPECT_LE(viewer.worstSync().count(), syncLimit) << speaker.speed << ' ' << speaker.latency.count();
    }
}

TEST(Player, PlaysOnTheClockWhenNothingIsHeard)
{
    // The absent device accepts no samples at all. The one at speed 0 accepts 200 ms of them,
    // after which its pending time stands still and cannot serve as a clock.
    const struct {
        const char *name;
        TestClip clip;
        Speaker speaker;
    } cases[] = {
        {"no device", {}, {.isPresent = false}},
        {"a device that takes sound and never plays it", {}, {.speed = 0}},
        {"no sound in the stream", {.audio = {}}, {}},
    };
    for (const auto &[name, clip, speaker] : cases) {
        Viewer viewer(0ms, speaker);
        viewer.broadcast(clip.encode());
        EXPECT_LE(viewer.longestFreeze(1100ms).count(), smooth) << name;
        EXPECT_LE(latency(viewer, clip).count(), 1100) << name;
    }
}

TEST(Player, PlaysSoundWithoutPictures)
{
    Viewer viewer;
    viewer.broadcast(TestClip{.video = {}}.encode());
    EXPECT_EQ(viewer.tones.size(), 2U);
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s));
}

TEST(Player, ShowsTheFirstKeyframeAtOnceAndMovesWhenTheBufferIsFull)
{
    const Messages clip = TestClip{.size = {66, 50}}.encode();
    Viewer viewer(3s);
    // Only the messages stamped 0 are delivered, far less than the 3 s of buffer, and still one
    // picture is shown.
    viewer.deliverAtOnce(between(clip, 0, 1));
    ASSERT_EQ(viewer.seen.size(), 1U);
    EXPECT_EQ(viewer.seen[0].size, QSize(66, 50));

    // Up to 2900 ms the buffer is short of its 3 s, so the picture stands and no sound is played.
    viewer.broadcast(between(clip, 1, 2900));
    EXPECT_EQ(viewer.seen.size(), 1U);
    EXPECT_TRUE(viewer.player->isStarved());
    EXPECT_TRUE(viewer.leftChannel.empty());

    // The buffer fills on the way, which leaves about a second, or 25 pictures, to play.
    viewer.broadcast(between(clip, 2900, 4000));
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s));
    EXPECT_GT(viewer.seen.back().number, 15);
}

TEST(Player, RaisedBufferTimeHoldsNothingUpUntilTheBufferRunsEmpty)
{
    const Messages clip = TestClip{.seconds = 6}.encode();
    Viewer viewer;
    viewer.broadcast(between(clip, 0, 300));
    // Raised while playing: the 3 s are not asked for until the buffer has run empty, so no second
    // "full" comes here.
    viewer.player->setBufferTime(3s);
    viewer.broadcast(between(clip, 300, 2000));
    EXPECT_LE(viewer.longestFreeze(600ms).count(), smooth);
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s));

    // A second without messages drains the buffer. The next 2800 ms stay below the 3 s now needed,
    // and the part after them passes that mark.
    viewer.wait(1s);
    viewer.broadcast(between(clip, 2000, 4800));
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s, u"empty"_s));
    viewer.broadcast(between(clip, 4800, 6000));
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s, u"empty"_s, u"full"_s));
}

TEST(Player, JumpsAheadAfterABurstInsteadOfStayingBehind)
{
    const TestClip clip{.seconds = 10};
    const Messages messages = clip.encode();
    Viewer viewer;
    viewer.broadcast(between(messages, 0, 500));
    // As long as the part that is then delivered at once, so after the burst the messages are
    // level with the clock again.
    viewer.wait(5500ms);
    viewer.deliverAtOnce(between(messages, 500, 6000));
    viewer.broadcast(between(messages, 6000, 10'000));

    EXPECT_LE(latency(viewer, clip), media::Player::leastBuffer + media::Player::mostExcess);
    // About 137 of the clip's 250 pictures fall into the 5.5 s of the burst, which leaves some 113
    // to be shown.
    EXPECT_LT(viewer.seen.size(), 130U) << "the missed pictures are dropped, not rushed through";
    EXPECT_LE(viewer.worstSync(7s).count(), syncLimit);
}

TEST(Player, KeepsInStepWhenOneMediumTrailsTheOther)
{
    const Messages clip = TestClip{.seconds = 8}.encode();
    for (const Type trailing : {Type::Audio, Type::Video}) {
        constexpr quint32 lag = 900;
        // The lag is added to the trailing medium to delay its delivery, and taken off again just
        // before the push. With sound trailing, a sound message stamped 1000 comes at 1900, next
        // to the picture stamped 1900.
        Messages delayed = clip;
        for (auto &message : delayed)
            message.timestamp += message.type == trailing ? lag : 0;
        std::stable_sort(delayed.begin(), delayed.end(), [](auto &a, auto &b) { return a.timestamp < b.timestamp; });

        Viewer viewer;
        viewer.broadcast(delayed, [&](auto &message) { message.timestamp -= message.type == trailing ? lag : 0; });
        EXPECT_LE(viewer.worstSync(3s).count(), syncLimit);
        EXPECT_LE(viewer.longestFreeze(3s).count(), smooth);
    }
}

TEST(Player, PlaysThroughTimestampsThatJumpOrWrap)
{
    const Messages clip = TestClip{.seconds = 6}.encode();
    // The first two cases cross their limit 2000 ms into the clip: there the unsigned time returns
    // to 0, or reaches 0x8000'0000.
    const std::pair<const char *, quint32 (*)(quint32)> cases[] = {
        {"wrap", [](quint32 time) { return time - 2000; }},
        {"sign bit", [](quint32 time) { return time + 0x7fff'f830; }},
        {"an hour ahead", [](quint32 time) { return time < 2000 ? time : time + 3'600'000; }},
        {"back to zero", [](quint32 time) { return time < 2000 ? time : time - 2000; }},
        {"a few wild ones", [](quint32 time) { return time == 1600 || time == 2400 ? time * 99'991 : time; }},
    };
    for (const auto &[name, rewrite] : cases) {
        Viewer viewer;
        // Delivery goes by the clip's own times; only the player sees the rewritten ones.
        viewer.broadcast(clip, [rewrite = rewrite](auto &message) { message.timestamp = rewrite(message.timestamp); });
        EXPECT_LE(viewer.longestFreeze(600ms).count(), 130) << name;
        EXPECT_LE(viewer.worstSync().count(), syncLimit) << name;
        EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s)) << name;
    }
}

TEST(Player, StartsBetweenKeyframesWithTheNextOne)
{
    const Messages clip = TestClip{}.encode();
    Messages joined = between(clip, 300, 4000);
    joined.insert(joined.begin(), clip.begin(), clip.begin() + 3); // the metadata and the two codec headers

    Viewer viewer;
    viewer.broadcast(joined);
    ASSERT_FALSE(viewer.seen.empty());
    // The pictures from 300 ms on have no keyframe to build on until number 25, at one second.
    EXPECT_EQ(viewer.seen.front().number, 25);
    EXPECT_LE(viewer.worstSync(2s).count(), syncLimit);
}

TEST(Player, FollowsAPublisherThatReturnsWithAnotherSizeAndCodec)
{
    Viewer viewer;
    viewer.broadcast(TestClip{.seconds = 2}.encode());
    // After a flush the buffer plays to its end without reporting "empty"; pictures 0 to 49 make
    // up the two seconds.
    viewer.player->flush();
    viewer.wait(3s);
    EXPECT_GE(viewer.seen.back().number, 47) << "what was buffered plays out";
    EXPECT_TRUE(viewer.player->isStarved());
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s));

    viewer.broadcast(TestClip{.audio = u"libmp3lame -ar 22050"_s, .size = {160, 90}}.encode());
    EXPECT_THAT(viewer.statuses, ElementsAre(u"full"_s, u"full"_s));
    EXPECT_EQ(viewer.seen.back().size, QSize(160, 90));
    EXPECT_LE(viewer.worstSync(6s).count(), syncLimit);

    viewer.broadcast(TestClip{.video = u"libx264 -qp 10 -aspect 16:9"_s, .size = {72, 54}, .seconds = 2}.encode());
    // The height stays, and the width becomes 54 * 16 / 9 = 96.
    EXPECT_EQ(viewer.seen.back().size, QSize(96, 54)) << "wide pixels make a wide picture";
}

TEST(Player, RecoversFromDamagedPackets)
{
    const Messages clip = TestClip{.seconds = 6}.encode();
    for (quint32 seed = 1; seed <= 8; ++seed) {
        // A fixed seed repeats the same damage in each run.
        QRandomGenerator random(seed);
        Viewer viewer;
        viewer.broadcast(clip, [&](auto &message) {
            QByteArray &bytes = message.payload;
            // The start stays whole, and the clip has 3.5 s after the damage in which to recover.
            if (message.timestamp < 500 || message.timestamp > 2500)
                return;
            if (random.bounded(4) == 0)
                bytes.truncate(random.bounded(bytes.size()));
            // Truncation can leave nothing, and an empty packet has no byte to change.
            for (int flips = 0; flips < 3 && !bytes.isEmpty(); ++flips) {
                // The second byte could turn the packet into a codec header, which only another header mends.
                if (const qsizetype at = random.bounded(bytes.size()); at != 1)
                    bytes[at] = char(random.generate());
            }
        });
        EXPECT_GT(viewer.seen.back().number, 130) << seed;
        EXPECT_LE(viewer.longestFreeze(5s).count(), smooth) << seed;
        EXPECT_LE(viewer.worstSync(5s).count(), syncLimit) << seed;
    }
}

TEST(Player, DestroyedWhileDecodingItFallsSilentAndShowsNothingMore)
{
    const Messages clip = TestClip{.size = {640, 360}, .seconds = 2}.encode();
    Viewer viewer;
    for (const auto &message : clip)
        viewer.player->push(message);
    // The messages were pushed without waiting, so decoding must still be under way, or the test
    // would prove nothing.
    ASSERT_TRUE(viewer.player->isDecoding());

    viewer.player.reset();
    EXPECT_FALSE(viewer.isOutputOpen);
    viewer.wait(1s);
    // Lets results that were already queued arrive, if there are any, before the check that
    // nothing was shown.
    flushEvents();
    EXPECT_TRUE(viewer.seen.empty());
}
