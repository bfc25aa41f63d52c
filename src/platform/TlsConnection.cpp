#include "platform/TlsConnection.h"

#include <openssl/ssl.h>

#include <string_view>

namespace tlsconnection {

namespace {

using Closure = std::shared_ptr<bool>;

void freeClosure(void *, void *closure, CRYPTO_EX_DATA *, int, long, void *)
{
    delete static_cast<Closure *>(closure);
}

int closureIndex()
{
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &freeClosure);
    return index;
}

Closure &closureOf(const SSL *connection)
{
    auto *closure = static_cast<Closure *>(SSL_get_ex_data(connection, closureIndex()));
    if (!closure) {
        closure = new Closure(std::make_shared<bool>(false));
        SSL_set_ex_data(const_cast<SSL *>(connection), closureIndex(), closure);
    }
    return *closure;
}

void noteAlert(const SSL *connection, int where, int alert)
{
    constexpr int descriptionBits = 0xFF;
    if ((where & SSL_CB_READ_ALERT) == SSL_CB_READ_ALERT && (alert & descriptionBits) == SSL_AD_CLOSE_NOTIFY)
        *closureOf(connection) = true;
}

} // namespace

std::shared_ptr<const bool> closure(SSL *connection)
{
    SSL_set_info_callback(connection, &noteAlert);
    return closureOf(connection);
}

bool speaksHttp2(const SSL *connection)
{
    constexpr std::string_view http2 = "h2";
    const unsigned char *protocol = nullptr;
    unsigned int length = 0;
    SSL_get0_alpn_selected(connection, &protocol, &length);
    return protocol && std::string_view(reinterpret_cast<const char *>(protocol), length) == http2;
}

} // namespace tlsconnection
