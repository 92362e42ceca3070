/*
 * Checks the whole-number scaling of problem limits and the lParam packing. It also steps a
 * Countdown through a full run to expiry and through a run without a limit, where only the time
 * taken is recorded.
 */
#include "player/run/countdown.h"

#include <gtest/gtest.h>

namespace nerq::player {
namespace {

TEST(Countdown, LimitIsScaledInWholeNumbers) {
    struct Case {
        int percent, scaledLimit, factor, seconds;
    };
    const Case cases[] = {
        {100, 10, 100, 10}, {50, 15, 100, 7}, {100, 10, 50, 5}, {100, 0, 100, 0},
        {33, 10, 100, 3},   {100, 7, 33, 2},  {100, 30, 0, 0},
    };
    // These cases include truncation at each division ({50, 15}, {33, 10}, {100, 7, 33}) and a
    // zero factor or zero limit giving 0 seconds.
    for (const Case& c : cases)
        EXPECT_EQ(problemLimitSeconds(c.percent, c.scaledLimit, c.factor), c.seconds)
            << c.percent << " " << c.scaledLimit << " " << c.factor;
}

TEST(Countdown, TenSecondsTickDownAndRunOut) {
    Countdown countdown;
    countdown.start(10, 5000);
    ASSERT_TRUE(countdown.running());
    auto tick = countdown.tick(5100);
    EXPECT_EQ(tick.kind, Countdown::Tick::Running);
    EXPECT_EQ(tick.param, 0x00630064) << "99 tenths left, limit 100 tenths";
    // The first tick plus these 99 make 100 Running ticks, which use up exactly 10000 ms.
    for (int i = 1; i < 100; ++i) ASSERT_EQ(countdown.tick(5100 + 100 * i).kind, Countdown::Tick::Running);
    EXPECT_EQ(countdown.remainingMs(), 0);
    tick = countdown.tick(15200);
    // The 101st tick finds nothing left and expires.
    EXPECT_EQ(tick.kind, Countdown::Tick::Expired);
    EXPECT_FALSE(countdown.running());
    // The time taken is measured from the start (5000) to the expiring tick (15200), not by
    // counting ticks.
    EXPECT_EQ(countdown.takenMs(), 10200);
    EXPECT_EQ(countdown.tick(15300).kind, Countdown::Tick::Idle);
}

TEST(Countdown, LastRunningTickReportsZeroLeft) {
    Countdown countdown;
    countdown.start(1, 0);
    Countdown::Tick last;
    for (int i = 0; i < 10; ++i) last = countdown.tick(i * 100);
    // The tenth tick of a one-second limit starts with 100 ms left: (100 − 100) / 100 = 0 in the
    // high word, and 1 × 10 = 10 in the low word.
    EXPECT_EQ(last.param, 10) << "0 tenths left in the high word, 10 in the low";
}

TEST(Countdown, WithoutLimitOnlyTheTimeIsTaken) {
    Countdown countdown;
    countdown.start(0, 1000);
    EXPECT_FALSE(countdown.running());
    EXPECT_EQ(countdown.tick(1100).kind, Countdown::Tick::Idle);
    countdown.stop(4500);
    EXPECT_EQ(countdown.takenMs(), 3500);
    // The first stop cleared `started_`, so this one changes nothing.
    countdown.stop(9000);
    EXPECT_EQ(countdown.takenMs(), 3500) << "a second stop keeps the first measure";
}

}  // namespace
}  // namespace nerq::player
