/*
 * Writes decoded sounds to the device in order, and derives the moment being heard from the end of
 * the written sound less what is pending. While sound flows, the next one is placed against that
 * end, otherwise against the playhead.
 */
#include "media/AudioTrack.h"

using namespace std::chrono_literals;

namespace media {
namespace {

constexpr std::size_t packetsAhead = 16;
/// Timestamps wobble; sound within this of where it should be is played without a break.
constexpr Time wobble = 60ms;
/// After a silence, sound starts within this of its time.
constexpr Time startPrecision = 20ms;
constexpr auto deviceTimeout = 500ms;

} // namespace

AudioTrack::AudioTrack(std::unique_ptr<AudioOutput> device, std::function<void()> onDecoded)
    : Pipeline(packetsAhead, std::move(onDecoded))
    , m_device(std::move(device))
{
}

std::optional<Time> AudioTrack::heard(Time now)
{
    const Time pending = m_device->pending();
    // Less pending than expected means that the device has played something. With nothing
    // expected, the timeout starts afresh.
    if (pending < m_pending || m_pending == 0us)
        m_lastProgressAt = now;
    m_pending = pending;
    m_flowing = pending > 0us && now - m_lastProgressAt < deviceTimeout;
    return m_flowing ? std::optional(m_writtenUntil - pending) : std::nullopt;
}

void AudioTrack::supply(Time playhead)
{
    for (auto &sounds = output(); !sounds.empty(); sounds.pop_front()) {
        Sound &sound = sounds.front();
        const Time position = m_flowing ? m_writtenUntil : playhead;
        if (sound.time + AudioOutput::duration(sound.samples.size()) <= position - (m_flowing ? wobble : 0us))
            continue;
        // A sound that is too early stays queued: while flowing with an end at 1000 ms, one at
        // 1060 ms is joined on and one at 1061 ms waits.
        if (sound.time > position + (m_flowing ? wobble : startPrecision))
            return;

        const qsizetype taken = m_device->write(sound.samples);
        if (taken == 0)
            return;
        const Time length = AudioOutput::duration(taken);
        sound.time += length;
        sound.samples.remove(0, taken);
        m_writtenUntil = sound.time;
        // Without this, newly written sound would hide from `heard` what the device has played
        // meanwhile.
        m_pending += length;
        m_flowing = true;
        if (!sound.samples.isEmpty())
            return;
    }
}

void AudioTrack::silence()
{
    m_device->discard();
    m_pending = {};
    m_flowing = false;
}

} // namespace media
