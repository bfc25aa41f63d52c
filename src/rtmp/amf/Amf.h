#pragma once

#include "rtmp/Value.h"

#include <optional>

/// The serial form of values. It is written as AMF0, and read as AMF0 with any AMF3 that it switches to.
namespace rtmp::amf {

QByteArray encode(const ValueList &values);

/// Nothing if the bytes are malformed, nest too deep or would expand too far. A value that refers to one of its own
/// containers reads as null, since values hold no cycles.
std::optional<ValueList> decode(QByteArrayView bytes);

} // namespace rtmp::amf
