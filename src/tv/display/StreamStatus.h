#pragma once

#include "rtmp/Status.h"

/// The status codes that the video box tells apart.
namespace StreamStatus {

inline constexpr auto STOP = rtmp::code::playStop;
inline constexpr auto PLAY_FAILED = rtmp::code::playFailed;
inline constexpr auto NOT_FOUND = rtmp::code::playStreamNotFound;
inline constexpr auto START = rtmp::code::playStart;
inline constexpr auto FAILED = rtmp::code::streamFailed;
inline constexpr auto BUFFER_FULL = rtmp::code::bufferFull;
inline constexpr auto BUFFER_EMPTY = rtmp::code::bufferEmpty;
inline constexpr auto BUFFER_FLUSH = rtmp::code::bufferFlush;

} // namespace StreamStatus
