#pragma once

/// What thirty days of the VIP status cost, in coins.
inline constexpr int vipPrice = 1000;
