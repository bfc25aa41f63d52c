#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rtmp {

/// The server's id for a new tunnel, from the body of its answer to `/open`, when it is one that may become a piece
/// of every later path.
std::optional<QString> tunnelSessionId(QByteArrayView answer);

/// The stream bytes in the body of an answer to `/idle`, `/send` or `/close`, after the polling hint that leads it.
/// Nothing when the hint is missing too.
std::optional<QByteArray> tunnelStreamBytes(const QByteArray &answer);

} // namespace rtmp
