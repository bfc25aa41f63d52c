#pragma once

#include <memory>

using SSL = struct ssl_st;

/// What the client reads of a TLS connection itself rather than of the bytes that it carries: whether it ended with the
/// message that closes it, since libcurl takes a bare end of the connection for the end of an answer that runs to the
/// end, which could then have been cut anywhere without a sign; and which protocol it speaks, as TLS negotiated it,
/// whatever an answer's status line says of itself.
namespace tlsconnection {

/// Whether the connection has received its closing message, noted from now on, and so from any moment before the
/// answer's last byte; shared with the connection, so that it can be asked after the connection is gone.
std::shared_ptr<const bool> closure(SSL *connection);

/// Whether the two ends agreed on HTTP/2, which libcurl then speaks on the connection, and on HTTP/1.1 otherwise.
bool speaksHttp2(const SSL *connection);

} // namespace tlsconnection
