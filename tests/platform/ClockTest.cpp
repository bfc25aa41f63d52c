/*
 * Checks that timers run at their moments, in order, and end with their handles, mostly on a clock
 * moved by hand, and lastly that the system clock wakes the event loop.
 */
#include "platform/ManualClock.h"
#include "platform/SystemClock.h"
#include "support/Testing.h"

using testing::ElementsAre;

TEST(Clock, RunsTimersAtTheirOwnMomentsInOrder)
{
    ManualClock clock;
    QStringList log;
    const auto note = [&](const char *name) {
        return [&, name] { log << u"%1@%2"_s.arg(name).arg(clock.elapsed().count()); };
    };
    const TimerHandle tick = clock.every(40ms, note("tick"));
    const TimerHandle first = clock.after(50ms, note("first"));
    const TimerHandle second = clock.after(50ms, note("second"));

    // Stops 1 ms before the third tick, due at 120.
    clock.advance(119ms);

    EXPECT_THAT(log, ElementsAre("tick@40", "first@50", "second@50", "tick@80"));
    EXPECT_TRUE(tick.isActive());
    EXPECT_FALSE(first.isActive());
}

TEST(Clock, ATimerEndsWithItsHandleEvenInsideAnAction)
{
    ManualClock clock;
    int ticks = 0;
    TimerHandle replaced = clock.after(1s, [] { FAIL(); });
    TimerHandle victim;
    // Assigning ends the timer held before. This action then stops one due at the same moment.
    replaced = clock.after(1s, [&] { victim.stop(); });
    victim = clock.after(1s, [] { FAIL(); });
    TimerHandle self;
    self = clock.every(1s, [&] {
        self.stop();
        ++ticks;
    });

    clock.advance(10s);

    EXPECT_EQ(ticks, 1);
}

TEST(Clock, ServerTimeRunsOnPastThirtyTwoBits)
{
    ManualClock clock;
    clock.advance(5s);
    EXPECT_EQ(clock.serverTime(), 5000);

    clock.setServerTime(1e12);
    // Sixty days are 5,184,000,000 ms, more than 32 bits hold.
    clock.advance(std::chrono::days(60));
    // Values that are not finite must leave the time as it was.
    for (const double nonsense : {qQNaN(), qInf(), -qInf()})
        clock.setServerTime(nonsense);

    EXPECT_EQ(clock.serverTime(), 1e12 + 60 * 86'400'000.0);
}

TEST(SystemClock, WakesTheEventLoopForTheEarliestTimer)
{
    SystemClock clock;
    int ticks = 0;
    // Forty days in milliseconds exceed a signed 32-bit number; an overflow could fire this timer
    // early.
    const TimerHandle distant = clock.after(std::chrono::days(40), [] { FAIL(); });
    const TimerHandle tick = clock.every(1ms, [&] { ++ticks; });

    EXPECT_TRUE(waitUntil([&] { return ticks >= 3; }));
}
