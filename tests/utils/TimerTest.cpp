/*
 * Checks when a Timer takes over the server time: on ticks while it is on stage, with its period
 * fixed as it enters.
 */
#include "utils/Timer.h"

#include "support/TestPlatform.h"
#include "support/Testing.h"

#include <QSignalSpy>

TEST(Timer, RepublishesTheServerClockOnlyWhileOnStage)
{
    TestPlatform platform;
    platform.clock().setServerTime(50'000);
    Timer timer;
    platform.clock().advance(5s);

    timer.setOnStage(true);
    platform.clock().advance(999ms);
    EXPECT_EQ(timer.serverTime(), 50'000);
    platform.clock().advance(1ms);
    // 50,000 plus the 5 s spent off stage and one full second on it; entering the stage alone
    // published nothing.
    EXPECT_EQ(timer.serverTime(), 56'000);

    timer.setOnStage(false);
    platform.clock().advance(5s);
    EXPECT_EQ(timer.serverTime(), 56'000);
}

TEST(Timer, TakesANewDelayWhenItComesOnStageAgain)
{
    TestPlatform platform;
    Timer timer;
    const QSignalSpy readings(&timer, &Timer::serverTimeChanged);
    timer.setOnStage(true);
    timer.setDelay(100);
    platform.clock().advance(1500ms);
    EXPECT_EQ(readings.size(), 1);

    timer.setOnStage(false);
    timer.setOnStage(true);
    platform.clock().advance(1s);
    // The first 1.5 s still ran at the old one-second period and gave one reading; the next second
    // at 100 ms adds ten.
    EXPECT_EQ(readings.size(), 11);
}
