/*
 * Checks that Compare::all() takes values of mixed types and holds for none at all. Zero, NaN,
 * empty strings and empty holders fail it, but the text "0" passes.
 */
#include "utils/Compare.h"

#include "support/Testing.h"

TEST(Compare, AllHoldsUnlessOneValueReadsAsFalse)
{
    EXPECT_TRUE(Compare::all());
    EXPECT_TRUE(Compare::all(true, 1, -0.5, u"0"_s, "text", std::optional(3), this));

    EXPECT_FALSE(Compare::all(true, 0));
    EXPECT_FALSE(Compare::all(true, qQNaN()));
    EXPECT_FALSE(Compare::all(true, u""_s));
    EXPECT_FALSE(Compare::all("", true));
    EXPECT_FALSE(Compare::all(std::optional<int>()));
    EXPECT_FALSE(Compare::all(std::optional(0)));
    EXPECT_FALSE(Compare::all(std::shared_ptr<int>()));
}
