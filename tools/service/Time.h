#pragma once

#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <optional>

namespace service {

/// A moment on the service's clock.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;

/// The moment as the wire carries it: milliseconds since the epoch.
inline qint64 stamp(Time time)
{
    return time.time_since_epoch().count();
}

/// The moment of a stamp read from outside, or none for a number that is no moment.
inline std::optional<Time> fromStamp(double milliseconds)
{
    constexpr double exactLimit = 9'007'199'254'740'992.0; // 2^53: beyond it doubles skip whole milliseconds
    if (!std::isfinite(milliseconds) || std::abs(milliseconds) >= exactLimit)
        return std::nullopt;
    return Time(std::chrono::milliseconds(static_cast<qint64>(milliseconds)));
}

} // namespace service
