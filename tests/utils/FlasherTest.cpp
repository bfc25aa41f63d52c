/*
 * Checks the on and off phases that a Flasher hands to its owner, with 300 ms for each. The
 * fixture is itself the owner and records the phases in order.
 */
#include "utils/Flasher.h"

#include "support/TestPlatform.h"
#include "support/Testing.h"
#include "utils/IFlasher.h"

using testing::ElementsAre;

namespace {

class FlasherTest : public testing::Test, public IFlasher
{
protected:
    void setFlash(bool on) override
    {
        // Inside the callback isFlash() has to agree with the phase being announced.
        EXPECT_EQ(flasher.isFlash(), on);
        phases.push_back(on);
    }

    TestPlatform platform;
    Flasher flasher{this};
    std::vector<bool> phases;
};

} // namespace

TEST_F(FlasherTest, AlternatesFromStartToStopAndIgnoresRepeatedCalls)
{
    flasher.stop();
    flasher.start();
    platform.clock().advance(299ms);
    flasher.start();
    EXPECT_THAT(phases, ElementsAre(true));

    // This reaches 600 ms after the first start, so two changes are due. Had the repeated start()
    // at 299 ms begun anew, only one would have come.
    platform.clock().advance(301ms);
    EXPECT_THAT(phases, ElementsAre(true, false, true));

    flasher.stop();
    flasher.stop();
    platform.clock().advance(1min);
    EXPECT_THAT(phases, ElementsAre(true, false, true, false));
}

TEST_F(FlasherTest, ShowsTheComingPhaseEvenWithoutAnOwner)
{
    Flasher ownerless;
    ownerless.start();
    // Asked between changes, isFlash() names the phase to come: false during the first, lit one,
    // and true 300 ms later.
    EXPECT_FALSE(ownerless.isFlash());
    platform.clock().advance(300ms);
    EXPECT_TRUE(ownerless.isFlash());
    ownerless.stop();
    EXPECT_FALSE(ownerless.isFlash());
}
