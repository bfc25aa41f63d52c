#pragma once

/// The service's rates for presents, logs and reals. The client only shows them; the server charges and pays.
namespace Rates {

/// In coins.
inline constexpr int clearPrivs = 100;
inline constexpr int coinsPerReal = 5;
inline constexpr int realsPerRouble = 200;
/// In reals.
inline constexpr int leastPayout = 1'000'000;

/// The coins that the sale of a received present brings.
constexpr int resale(int price)
{
    return price / 2;
}

} // namespace Rates
