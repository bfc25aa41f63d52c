/*
 * Pins the prices that Tariff computes for bans and for clearing an effect, through tables of
 * inputs and expected sums. Both prices stay between 0 and INT_MAX.
 */
#include "community/Tariff.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(Tariff, ABanCostsByTheTargetsRankOrElseHalfForAModerator)
{
    // Fractions are dropped at each step. In the sixth row, 1.5 minutes at 3 make 4.5, cut to 4,
    // and the rank of temp triples that to 12. In the eighth, 5 halves to 2 before anonymity
    // triples it to 6.
    const struct {
        double rate;
        std::chrono::seconds duration;
        int targetLevel;
        bool byModerator;
        bool isAnonymous;
        int price;
    } cases[] = {
        {2, 600s, 0, false, false, 20},
        {2, 600s, Moder::sherif, false, false, 240},
        {2, 600s, Moder::sherif, true, true, 720},
        {2, 600s, Moder::perm, false, false, 140},
        {2, 600s, Moder::temp, true, false, 60},
        {3, 90s, Moder::temp, false, false, 12},
        {3, 90s, 0, true, false, 2},
        {5, 60s, 0, true, true, 6},
        {-2, 600s, 0, false, true, 0},
        {1e9, 48h, Moder::sherif, false, true, INT_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tariff::banPrice({QXBanType::BIG, c.duration, c.rate}, c.targetLevel, c.byModerator, c.isAnonymous),
                  c.price);
}

TEST(Tariff, ClearingCostsHalfTheEffectOrTwoHundredModeratorEffects)
{
    EXPECT_EQ(Tariff::clearingPrice(5, false), 2);
    EXPECT_EQ(Tariff::clearingPrice(3, true), 600);
    EXPECT_EQ(Tariff::clearingPrice(INT_MAX, true), INT_MAX);
    EXPECT_EQ(Tariff::clearingPrice(INT_MIN, true), 0);
}

} // namespace
