// The window's frame pacing where presenting does not wait for the refresh: frames keep to a
// grid of refreshes, so the wait's late wake-ups never add up to a frame of no game time
// (drawn the same, so not drawn: a hitch) or of two, and a frame is shown at its place on it.
#include <gtest/gtest.h>

#include "platform/sdl/FrameClock.h"
#include "platform/sdl/FramePacer.h"

namespace {
constexpr Uint64 second = 1'000'000'000;  // counter ticks
constexpr Uint64 refresh = second / 60;

TEST(FramePacer, FramesThatWakeLateStillLastOneTickEach) {
    FramePacer pacer(false);
    FrameClock clock;
    Uint64 start = 5 * second, due = pacer.Schedule(start, refresh), last = start;
    for (int i = 0; i < 3000; ++i) {
        Uint64 now = due + (i * 7919 % 1500) * 1000;  // up to 1.5 ms late
        float given = clock.Next(static_cast<double>(now - last) / second, 1.0 / 60, 0.1);
        ASSERT_EQ(given, static_cast<float>(1.0 / 60)) << "frame " << i;
        last = now;
        due = pacer.Schedule(now, refresh);
    }
}

TEST(FramePacer, AFrameOffTheGridStartsAGridOfItsOwn) {
    FramePacer pacer(false);
    Uint64 due = pacer.Schedule(second, refresh);
    EXPECT_EQ(pacer.Schedule(due + 1000, refresh), due + refresh) << "a late wake keeps the grid";
    Uint64 slow = due + 3 * refresh;
    EXPECT_EQ(pacer.Schedule(slow, refresh), slow + refresh) << "a frame that ran past its refresh";
    Uint64 early = slow + refresh / 2;  // woken by input
    EXPECT_EQ(pacer.Schedule(early, refresh), early + refresh);
}

// Drawn quickly or slowly, a frame waits for its place on the grid just before its present.
TEST(FramePacer, ADrawnFrameIsPresentedAtItsPlaceOnTheGridAndOneAfterAnUndrawnOneAtOnce) {
    FramePacer pacer(false);
    EXPECT_EQ(pacer.PresentDue(), 0u) << "the first frame";
    Uint64 due = pacer.Schedule(second, refresh);
    pacer.Presented(1, {320, 180}, true, 0.001);
    EXPECT_EQ(pacer.PresentDue(), due);
    pacer.Skipped();
    EXPECT_EQ(pacer.PresentDue(), 0u) << "after a frame not drawn, which starts a grid of its own";
    FramePacer waits(true);
    waits.Schedule(second, refresh);
    waits.Presented(1, {320, 180}, true, 0.001);
    EXPECT_EQ(waits.PresentDue(), 0u) << "presenting itself waits for the refresh";
}
}  // namespace
