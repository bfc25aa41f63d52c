/*
 * Splits an RTMP URL into host, port, application and the two flags its scheme implies, or gives
 * nothing for another scheme or a missing host.
 */
#include "rtmp/Address.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace rtmp {

std::optional<Address> Address::parse(const QString &text)
{
    constexpr int directPort = 1935;
    constexpr int tunnelPort = 80;

    const QUrl url(text);
    const QString scheme = url.scheme();
    const bool encrypted = scheme == "rtmpe"_L1 || scheme == "rtmpte"_L1;
    const bool tunnelled = scheme == "rtmpt"_L1 || scheme == "rtmpte"_L1;
    if (!url.isValid() || url.host().isEmpty() || !(encrypted || tunnelled || scheme == "rtmp"_L1))
        return std::nullopt;

    // A port written in the URL wins over the scheme's default.
    const auto port = static_cast<quint16>(url.port(tunnelled ? tunnelPort : directPort));
    // Cut from the text, since servers compare it as it was written.
    const QString application = text.section(u'/', 3);
    // Between slashes, fields 0 to 2 are the scheme, an empty gap and the host, so the application
    // starts at field 3.
    return Address{url.host(), port, application, encrypted, tunnelled};
}

} // namespace rtmp
