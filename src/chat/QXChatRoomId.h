#pragma once

#include <QString>

/// The ids of the three special rooms. Any other room bears the id of a TV channel, a user or a studio.
namespace QXChatRoomId {

inline constexpr QLatin1String GENERAL{"-1"};
inline constexpr QLatin1String BAN{"-2"};
inline constexpr QLatin1String MODERS{"-3"};

} // namespace QXChatRoomId
