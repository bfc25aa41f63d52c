#pragma once

#include <memory>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

/// Whether a TLS connection ended with the message that closes it. libcurl takes a bare end of the connection for the
/// end of an answer that runs to the end, which could then have been cut anywhere without a sign.
namespace tlsclosure {

/// Makes the connections of this context note the closing message when it comes.
void watch(SSL_CTX *context);

/// Whether the connection has received its closing message; shared with the connection, so that it can be asked after
/// the connection is gone.
std::shared_ptr<const bool> of(SSL *connection);

} // namespace tlsclosure
