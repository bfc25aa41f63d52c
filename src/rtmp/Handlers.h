#pragma once

#include "rtmp/Value.h"

#include <functional>
#include <optional>

namespace rtmp {

/// Takes the result of a remote call. It runs at most once; an error reply releases it uncalled.
using ReplyHandler = std::function<void(const Value &result)>;

/// Learns that a call's link ended before the reply came, so that it never will. It runs at most once, from the event
/// loop, and only for a call whose reply handler has not run.
using LossHandler = std::function<void()>;

/// Runs the peer's call of that name and gives its result (`Value()` when it has none), or `std::nullopt` for a name
/// that it does not know. The arguments are a list, so one that the peer left out reads as undefined.
using CallHandler = std::function<std::optional<Value>(const QString &name, const Value &arguments)>;

} // namespace rtmp
