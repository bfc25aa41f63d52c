#pragma once

#include <QString>

#include <optional>

namespace rtmp {

/// Where a URL of one of the schemes rtmp, rtmpe, rtmpt and rtmpte leads, and by which road.
struct Address {
    QString host;
    quint16 port = 0;
    /// All that follows the host, query included.
    QString application;
    bool encrypted = false;
    bool tunnelled = false;

    static std::optional<Address> parse(const QString &text);

    bool operator==(const Address &) const = default;
};

} // namespace rtmp
