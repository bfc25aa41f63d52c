#pragma once

#include <QtGlobal>

#include <chrono>

namespace service {

/// A moment on the service's clock.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;

/// The moment as the wire carries it: milliseconds since the epoch.
inline qint64 stamp(Time time)
{
    return time.time_since_epoch().count();
}

} // namespace service
