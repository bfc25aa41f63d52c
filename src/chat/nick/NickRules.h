#pragma once

#include "utils/WordUtils.h"

#include <algorithm>

/// The limits, the prices and the reply codes of nick changes, on which the client and the server agree.
namespace NickRules {

enum Code {
    TooShort = 1,
    NoCoins = 2,
    InUse = 3,
    TooLong = 4,
    Bought = 5,
    NoRights = 6,
    ForcedOnSelf = 7,
    Guest = 12,
    AlsoGuest = 13,
};

inline constexpr int minLength = 3;

/// A fancy nick is the privilege of the queen, the king and the sheriffs.
constexpr int maxLength(bool isFancy)
{
    return isFancy ? 60 : 26;
}

/// The characters that a nick may have, as a pattern of WordUtils.
constexpr QStringView alphabet(bool isFancy)
{
    return isFancy ? WordUtils::nowhite : WordUtils::baseSimbols;
}

/// What a sheriff pays to rename another user.
inline constexpr int imposedPrice = 600;
inline constexpr int maxPrice = 10'000;

/// Each purchase doubles the price of the next.
constexpr int nextPrice(int price)
{
    return 2 * std::clamp(price, 0, maxPrice / 2);
}

} // namespace NickRules
