#pragma once

#include <QLatin1StringView>

/// The locales of the two editions.
namespace LocaleIDs {
inline constexpr QLatin1StringView RU("ru_RU");
inline constexpr QLatin1StringView UA("uk_UA");
} // namespace LocaleIDs
