#include "media/Player.h"

#include "media/AudioTrack.h"
#include "media/FlvReader.h"
#include "media/VideoTrack.h"
#include "rtmp/MediaMessage.h"

using namespace std::chrono_literals;

namespace media {
namespace {

/// The sound device is topped up at least this often.
constexpr Time longestSleep = 20ms;
/// While the application thread was busy for longer, the socket was not read either: counting all of that time would
/// empty a buffer whose data has in fact arrived.
constexpr Time longestStep = 100ms;
/// A device reports its position in coarse steps, so the playhead runs on the clock within this of it.
constexpr Time soundSlack = 15ms;

Time atLeastMinimum(Time bufferTime)
{
    return std::max<Time>(bufferTime, Player::leastBuffer);
}

} // namespace

Player::Player(Clock &clock, std::unique_ptr<AudioOutput> output, Time bufferTime)
    : m_clock(clock)
    , m_reader(std::make_unique<FlvReader>())
    , m_video(std::make_unique<VideoTrack>([this] { step(); }))
    , m_audio(std::make_unique<AudioTrack>(std::move(output), [this] { step(); }))
    , m_bufferTime(atLeastMinimum(bufferTime))
    , m_awaited(m_bufferTime)
{
}

Player::~Player() = default;

void Player::setBufferTime(Time bufferTime)
{
    m_bufferTime = atLeastMinimum(bufferTime);
}

void Player::push(const rtmp::MediaMessage &message)
{
    if (message.type == rtmp::MediaMessage::Type::Data)
        return;
    const bool isAudio = message.type == rtmp::MediaMessage::Type::Audio;
    auto packet = isAudio ? m_reader->readAudio(message.payload) : m_reader->readVideo(message.payload);
    if (!packet)
        return;
    packet->time = m_timeline.place(isAudio ? Medium::Audio : Medium::Video, message.timestamp);
    m_flushing = false;

    // This medium trails the other by more than the buffer holds; one short halt lets it catch up for good.
    const Time now = m_clock.elapsed();
    if (!isStarved() && now >= m_haltedUntil && packet->time < m_playhead && m_timeline.complete() < m_playhead)
        m_haltedUntil = now + (m_playhead - m_timeline.complete()) + leastBuffer;

    if (isAudio)
        m_audio->push(std::move(*packet));
    else
        m_video->push(std::move(*packet));
    step();
}

void Player::flush()
{
    m_flushing = true;
    m_reportedFull = false;
    step();
}

bool Player::isDecoding() const
{
    return m_video->isDecoding() || m_audio->isDecoding();
}

void Player::step()
{
    const Time now = m_clock.elapsed();
    movePlayhead(now);
    dropExcess();
    checkBuffer();

    if (const auto picture = m_video->takeDue(m_playhead, now))
        Q_EMIT pictureDue(picture->frame, picture->displaySize);
    if (isRunning(now))
        m_audio->supply(m_playhead);

    m_video->decodeFrom(m_playhead);
    m_audio->decodeFrom(m_playhead);
    setAlarm(now);
}

bool Player::isRunning(Time now) const
{
    return !isStarved() && now >= m_haltedUntil;
}

void Player::movePlayhead(Time now)
{
    const Time elapsed = std::min(now - std::exchange(m_lastStepAt, now), longestStep);
    Time position = isRunning(now) ? m_playhead + elapsed : m_playhead;
    if (const auto heard = m_audio->heard(now))
        position = std::clamp(position, *heard - soundSlack, *heard + soundSlack);
    m_playhead = std::clamp(position, m_playhead, m_timeline.newest());
}

void Player::dropExcess()
{
    const Time wanted = m_timeline.complete() - m_awaited.value_or(m_bufferTime);
    if (wanted - m_playhead > mostExcess) {
        m_playhead = wanted;
        m_audio->silence();
    }
}

void Player::checkBuffer()
{
    const bool wasStarved = isStarved();
    if (m_playhead >= m_timeline.newest())
        m_awaited = m_awaited.value_or(m_bufferTime);
    else if (m_awaited && (m_flushing || m_timeline.complete() - m_playhead >= *m_awaited))
        m_awaited.reset();

    if (isStarved() != wasStarved)
        Q_EMIT starvedChanged();
    if (const bool full = !isStarved() && !m_flushing; std::exchange(m_reportedFull, full) != full)
        Q_EMIT full ? bufferFull() : bufferEmpty();
}

void Player::setAlarm(Time now)
{
    if (isStarved()) {
        m_alarm.stop();
        return;
    }
    const auto due = m_video->nextDue();
    const Time sleep = due && isRunning(now) ? std::clamp<Time>(*due - m_playhead, 1ms, longestSleep) : longestSleep;
    m_alarm = m_clock.after(std::chrono::ceil<Clock::Duration>(sleep), [this] { step(); });
}

} // namespace media

#include "moc_Player.cpp"
