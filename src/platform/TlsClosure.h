#pragma once

#include <memory>

using SSL = struct ssl_st;

/// Whether a TLS connection ended with the message that closes it. libcurl takes a bare end of the connection for the
/// end of an answer that runs to the end, which could then have been cut anywhere without a sign.
namespace tlsclosure {

/// Whether the connection has received its closing message, noted from now on, and so from any moment before the
/// answer's last byte; shared with the connection, so that it can be asked after the connection is gone.
std::shared_ptr<const bool> of(SSL *connection);

} // namespace tlsclosure
