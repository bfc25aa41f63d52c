#pragma once

#include <chrono>

namespace media {

/// A moment on the timeline of one playback, or a stretch of it.
using Time = std::chrono::microseconds;

} // namespace media
