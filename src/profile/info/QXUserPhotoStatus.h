#pragma once

#include <QString>

/// What a request to the account site's photo store asks for: the values of its "act" field.
namespace QXUserPhotoStatus {

inline constexpr QLatin1StringView GET{"get_photo"};
inline constexpr QLatin1StringView REMOVE{"del_photo"};
inline constexpr QLatin1StringView SET{"set_photo"};
inline constexpr QLatin1StringView SET_PREVIEW{"set_preview"};

} // namespace QXUserPhotoStatus
