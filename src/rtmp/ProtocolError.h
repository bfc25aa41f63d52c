#pragma once

#include <stdexcept>

namespace rtmp {

/// Thrown by the parsers when the peer's bytes make no sense. The link catches it and ends the connection, so it
/// never reaches the application.
class ProtocolError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace rtmp
