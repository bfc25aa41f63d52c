#pragma once

#include <QString>

/// The names of the logs that the service keeps. The client shows the first five.
namespace LogType {

inline constexpr QLatin1StringView LOGS{"logs"};
inline constexpr QLatin1StringView REALS{"log_reals"};
inline constexpr QLatin1StringView REALS_OUT{"log_reals_out"};
inline constexpr QLatin1StringView LOGINS{"logins"};
inline constexpr QLatin1StringView PRIVS{"privs"};

inline constexpr QLatin1StringView STATS{"stats"};
inline constexpr QLatin1StringView BUY{"buy"};
inline constexpr QLatin1StringView TRANSACTION{"transaction"};
inline constexpr QLatin1StringView CAMERA_ACCEPT{"camera_accept"};
inline constexpr QLatin1StringView BAN{"ban"};
inline constexpr QLatin1StringView BAN_CONNECT{"ban_connect"};

} // namespace LogType
