#include "media/Timeline.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace media {
namespace {

/// Anything beyond these is a jump.
constexpr auto longestGap = 1500ms;
constexpr auto longestStepBack = 500ms;
/// How far one medium may trail the other and still be waited for.
constexpr auto longestLag = 2s;
/// What a jump is replaced by: about one picture.
constexpr auto seam = 40ms;

} // namespace

Time Timeline::place(Medium medium, quint32 timestamp)
{
    auto &own = medium == Medium::Audio ? m_audio : m_video;
    const auto &other = medium == Medium::Audio ? m_video : m_audio;

    const auto continued = [&](const std::optional<Mark> &mark) -> std::optional<Time> {
        if (!mark)
            return std::nullopt;
        const Time time = mark->time + std::chrono::milliseconds(qint32(timestamp - mark->timestamp));
        const Time earliest = own ? own->time - longestStepBack : m_newest - longestLag;
        return time >= earliest && time <= m_newest + longestGap ? std::optional(time) : std::nullopt;
    };

    // The other medium is asked first: when it has made a jump already, this one must land beside it.
    const Time afterJump = own || other ? m_newest + seam : 0us;
    const Time time = continued(other).value_or(continued(own).value_or(afterJump));
    own = Mark{timestamp, time};
    m_newest = std::max(m_newest, time);
    return time;
}

Time Timeline::complete() const
{
    Time complete = m_newest;
    for (const auto &mark : {m_audio, m_video}) {
        if (mark && mark->time >= m_newest - longestLag)
            complete = std::min(complete, mark->time);
    }
    return complete;
}

} // namespace media
