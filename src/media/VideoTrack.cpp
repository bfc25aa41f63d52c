#include "media/VideoTrack.h"

using namespace std::chrono_literals;

namespace media {
namespace {

constexpr std::size_t picturesAhead = 3;
constexpr auto tolerableLateness = 60ms;
/// On a machine that cannot keep up every picture is late, and a late one is still better than none.
constexpr auto longestFreeze = 200ms;

} // namespace

VideoTrack::VideoTrack(std::function<void()> onDecoded)
    : Pipeline(picturesAhead, std::move(onDecoded))
{
}

std::optional<Picture> VideoTrack::takeDue(Time playhead, Time now)
{
    auto &pictures = output();
    std::optional<Picture> due;
    while (!pictures.empty() && (pictures.front().time <= playhead || (!m_lastShownAt && !due))) {
        due = std::move(pictures.front());
        pictures.pop_front();
    }
    const bool frozen = !m_lastShownAt || now - *m_lastShownAt >= longestFreeze;
    if (!due || (playhead - due->time > tolerableLateness && !frozen))
        return std::nullopt;
    m_lastShownAt = now;
    return due;
}

std::optional<Time> VideoTrack::nextDue() const
{
    return output().empty() ? std::nullopt : std::optional(output().front().time);
}

} // namespace media
