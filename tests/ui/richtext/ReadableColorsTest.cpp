/*
 * Checks contrast figures and the choice of a backing colour: a text colour below 3:1 on its
 * ground gets a backing on which it reaches that ratio, and the others get none.
 */
#include "ui/richtext/ReadableColors.h"

#include "support/Testing.h"

using ReadableColors::backingFor;
using ReadableColors::contrast;

namespace {

const QColor darkGround(0x12151C);
const QColor lightPage(0xF4F1EA);

TEST(ReadableColors, MeasuresContrastAsWcagDoes)
{
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(contrast(Qt::white, QColor(0x767676)), 4.54, 0.01);
    EXPECT_NEAR(contrast(QColor(0x0000FF), Qt::white), 8.59, 0.01);
}

TEST(ReadableColors, EveryColourReachesThreeToOneOnEveryGround)
{
    for (const QColor &ground : {darkGround, QColor(0x1C212B), lightPage}) {
        // The step tries 16,828 colours and, being odd, takes the blue channel through all 256
        // values.
        for (QRgb rgb = 0; rgb <= 0xFFFFFF; rgb += 997) {
            // No backing means that the ground itself must give enough contrast.
            const QColor behind = backingFor(rgb, ground).value_or(ground);
            ASSERT_GE(contrast(rgb, behind), 3) << std::hex << rgb << " on " << ground.rgb();
        }
    }
}

TEST(ReadableColors, OnlyColoursThatTheGroundSwallowsGetABacking)
{
    EXPECT_FALSE(backingFor(Qt::white, darkGround));
    EXPECT_FALSE(backingFor(0x00CCFF, darkGround));
    EXPECT_FALSE(backingFor(Qt::black, lightPage));
    EXPECT_TRUE(backingFor(0x7E4136, darkGround));
    EXPECT_TRUE(backingFor(0x00CCFF, lightPage));
}

} // namespace
