/*
 * Stands in for the sound device and the screen of a player, and moves time on by single
 * milliseconds. After a step or a push, `settle` lets decoding finish before the clock goes on, so
 * results do not depend on the machine's speed. The device records samples and the starts of
 * tones, the player's signals record pictures and statuses, and `longestFreeze` and `worstSync`
 * are worked out from those records.
 */
#include "media/Viewer.h"

#include <QCoreApplication>
#include <QtEndian>

#include <deque>

using media::AudioOutput;
using media::Time;

// The player owns the device, which writes into the viewer by reference, so the viewer's records
// must outlive the player.
class Viewer::Output final : public AudioOutput
{
public:
    explicit Output(Viewer &viewer)
        : m_viewer(viewer)
        , m_playing(viewer.clock.every(1ms, [this] { playOneMillisecond(); }))
    {
    }

    ~Output() override { m_viewer.isOutputOpen = false; }

    qsizetype write(QByteArrayView samples) override
    {
        // The buffer holds 200 ms. What does not fit is left to the caller, who learns from the
        // returned bytes how much was taken.
        const qsizetype capacity = m_viewer.speaker.isPresent ? 200 * framesPerMillisecond : 0;
        const qsizetype frames = std::min(samples.size() / bytesPerFrame, capacity - std::ssize(m_buffer));
        // Keeps the first sample of each frame, the left channel.
        for (qsizetype i = 0; i < frames; ++i)
            m_buffer.push_back(qFromUnaligned<qint16>(samples.data() + i * bytesPerFrame));
        return frames * bytesPerFrame;
    }

    Time pending() const override
    {
        // With an empty buffer only the last sample's way to the ear remains: played at 1000 ms
        // with a latency of 250, it leaves 150 ms pending at 1100 and none from 1250 on.
        const Time onItsWay = m_buffer.empty() ? m_heardUntil - m_viewer.clock.elapsed() : m_viewer.speaker.latency;
        return duration(std::ssize(m_buffer) * bytesPerFrame) + std::max(onItsWay, Time::zero());
    }

    void discard() override { m_buffer.clear(); }

private:
    static constexpr int framesPerMillisecond = sampleRate / 1000;

    void playOneMillisecond()
    {
        constexpr int loud = 4000;
        // Carries the fraction of a frame over: at speed 0.95 and 48 frames a millisecond, 45.6
        // are owed, 45 are played and 0.6 waits for the next turn.
        for (m_owed += m_viewer.speaker.speed * framesPerMillisecond; m_owed >= 1; --m_owed) {
            // Frames owed while the buffer is empty are used up, not made good later.
            if (m_buffer.empty())
                continue;
            m_heardUntil = m_viewer.clock.elapsed() + m_viewer.speaker.latency;
            m_viewer.leftChannel.push_back(m_buffer.front());
            // A tone starts at a loud sample after more than half a second of quiet ones. Each
            // loud sample resets the count, so the zero crossings within a tone start no new one.
            if (std::abs(m_buffer.front()) < loud)
                ++m_quietFrames;
            else if (std::exchange(m_quietFrames, 0) > sampleRate / 2)
                m_viewer.tones.push_back(m_heardUntil);
            m_buffer.pop_front();
        }
    }

    Viewer &m_viewer;
    TimerHandle m_playing;
    std::deque<qint16> m_buffer;
    double m_owed = 0;
    int m_quietFrames = 0;
    Millis m_heardUntil{};
};

// `player` is the last member, so the clock and the records exist when the device is built and
// still exist when it is destroyed.
Viewer::Viewer(Millis bufferTime, Speaker speaker)
    : speaker(speaker)
    , player(std::make_unique<media::Player>(clock, std::make_unique<Output>(*this), bufferTime))
{
    QObject::connect(player.get(), &media::Player::bufferFull, [this] { statuses << u"full"_s; });
    QObject::connect(player.get(), &media::Player::bufferEmpty, [this] { statuses << u"empty"_s; });
    QObject::connect(player.get(), &media::Player::pictureDue, [this](QVideoFrame frame, QSize size) {
        ASSERT_TRUE(frame.map(QVideoFrame::ReadOnly));
        // Reads the brightness in the middle row, at a quarter and at three quarters of the width,
        // from which the clip's number is decoded.
        const uchar *row = frame.bits(0) + qsizetype(frame.bytesPerLine(0)) * (frame.height() / 2);
        const int number = TestClip::number(row[frame.width() / 4], row[frame.width() * 3 / 4]);
        seen.push_back({clock.elapsed(), number, size, frame.pixelFormat()});
        frame.unmap();
    });
}

void Viewer::broadcast(const Messages &messages, const std::function<void(rtmp::MediaMessage &)> &distort)
{
    // Places the first message at this moment, so the list must not be empty. Later waits count
    // from this origin and do not add up errors.
    const Millis origin = clock.elapsed() - Millis(messages.front().timestamp);
    for (rtmp::MediaMessage message : messages) {
        wait(origin + Millis(message.timestamp) - clock.elapsed());
        if (distort)
            distort(message);
        player->push(message);
        settle();
    }
}

void Viewer::deliverAtOnce(const Messages &messages)
{
    for (const auto &message : messages)
        player->push(message);
    settle();
}

void Viewer::wait(Millis duration)
{
    for (; duration > 0ms; --duration) {
        clock.advance(1ms);
        settle();
    }
}

void Viewer::settle() const
{
    // A test may have destroyed the player already.
    while (player && player->isDecoding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

Millis Viewer::longestFreeze(Millis from) const
{
    Millis longest = 0ms;
    for (const Seen &picture : seen) {
        if (picture.at > from)
            longest = std::max(longest, picture.at - std::exchange(from, picture.at));
    }
    // The time since the last picture counts too, or a picture that stops for good would go
    // unnoticed.
    return std::max(longest, clock.elapsed() - from);
}

Millis Viewer::worstSync(Millis from) const
{
    std::optional<Millis> worst;
    for (const Millis tone : tones) {
        if (tone < from)
            continue;
        Millis nearest = Millis::max();
        for (const Seen &picture : seen) {
            // Pictures 25, 75, 125 and so on, at 1, 3 and 5 s of a clip, are the ones that go with
            // a tone.
            if (picture.number % 50 == 25)
                nearest = std::min(nearest, abs(picture.at - tone));
        }
        worst = std::max(worst.value_or(0ms), nearest);
    }
    // Without a tone the result is the largest value, so a silent run fails its limit.
    return worst.value_or(Millis::max());
}
