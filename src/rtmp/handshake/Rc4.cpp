#include "rtmp/handshake/Rc4.h"

// The EVP interface offers RC4 only through the legacy provider, which would have to be installed and then loaded
// for the whole process. The direct functions need neither.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

namespace rtmp {

Rc4::Rc4(QByteArrayView key)
    : m_state(std::make_unique<RC4_KEY>())
{
    RC4_set_key(m_state.get(), static_cast<int>(key.size()), reinterpret_cast<const uchar *>(key.data()));
}

Rc4::~Rc4() = default;

QByteArray Rc4::apply(QByteArrayView bytes)
{
    QByteArray result(bytes.size(), Qt::Uninitialized);
    RC4(m_state.get(), static_cast<size_t>(bytes.size()), reinterpret_cast<const uchar *>(bytes.data()),
        reinterpret_cast<uchar *>(result.data()));
    return result;
}

} // namespace rtmp
