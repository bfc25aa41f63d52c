#pragma once

/// What the profile's paid actions cost, in coins. The client only shows these; the server charges.
namespace Prices {

inline constexpr int letter = 10;
inline constexpr int reveal = 100;

} // namespace Prices
