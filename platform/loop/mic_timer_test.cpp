/*
 * Tests TMicTimer with a SimpleLoop that runs on the test thread. They check that counts start at
 * 1, that an interval of 0 is stored as 1 and that OnTimer runs on the loop's thread. They also
 * check that ticks queued before a stop, a new OnTimer, an interval change or the timer's
 * destruction are dropped. The pattern is to sleep so the ticker thread posts into an idle queue,
 * change the timer, then drain and check that no stale tick reached a handler.
 */
#include "platform/loop/mic_timer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/loop/simple_loop.h"

namespace nerq::loop {
namespace {

using std::chrono::milliseconds;

class MicTimerTest : public ::testing::Test {
protected:
    SimpleLoop loop;
    // Declared after loop, so it is destroyed first and joins its ticker thread while the loop
    // still exists.
    TMicTimer timer{loop};
    std::vector<std::uint32_t> seen;
    TMicTimer::TimerEvent record = [this](std::uint32_t counter) { seen.push_back(counter); };

    // Runs the loop until `count` ticks have been seen; a generous wait guards against a hang.
    void runUntilSeen(std::size_t count) {
        // Up to 1000 rounds of 50 ms before the assertion fails.
        for (int round = 0; seen.size() < count && round < 1000; ++round) loop.processEvents(milliseconds(50));
        ASSERT_GE(seen.size(), count);
    }
    // Lets ticks pile up in the loop's queue without running them.
    static void letTicksQueue() { std::this_thread::sleep_for(milliseconds(30)); }
    void drain() {
        while (loop.processEvents()) {
        }
    }
};

TEST_F(MicTimerTest, IntervalZeroTicksEveryMillisecondStartingAtOne) {
    timer.setInterval(0);
    EXPECT_EQ(timer.interval(), 1u);
    timer.setOnTimer(record);
    timer.setEnabled(true);
    ASSERT_TRUE(timer.enabled());
    runUntilSeen(3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(seen[i], i + 1);
    // The counter is bumped on the ticker thread before the post runs, so it may be ahead of seen.
    EXPECT_GE(timer.counter(), 3u);
}

TEST_F(MicTimerTest, OnTimerRunsOnTheLoopsThread) {
    const auto loopThread = std::this_thread::get_id();
    bool onLoop = true;
    timer.setInterval(1);
    timer.setOnTimer([&](std::uint32_t counter) {
        onLoop = onLoop && std::this_thread::get_id() == loopThread;
        record(counter);
    });
    timer.setEnabled(true);
    runUntilSeen(2);
    EXPECT_TRUE(onLoop);
}

TEST_F(MicTimerTest, EnablingWithoutOnTimerDoesNothing) {
    EXPECT_EQ(timer.interval(), 1000u);
    timer.setEnabled(true);
    EXPECT_FALSE(timer.enabled());
}

TEST_F(MicTimerTest, SettingOnTimerStopsTheTimerAndDropsItsQueuedTicks) {
    timer.setInterval(1);
    timer.setOnTimer(record);
    timer.setEnabled(true);
    runUntilSeen(1);
    // At 1 ms per tick, ticks of this run keep queueing while the loop is idle. The new OnTimer
    // then ends the run, so neither the old nor the new event may receive them.
    letTicksQueue();
    const std::size_t before = seen.size();
    int otherCalls = 0;
    timer.setOnTimer([&](std::uint32_t) { ++otherCalls; });
    EXPECT_FALSE(timer.enabled());
    letTicksQueue();
    drain();
    EXPECT_EQ(seen.size(), before);
    // Zero also shows that setting the event did not restart the timer.
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(MicTimerTest, ChangingTheIntervalRestartsARunningTimer) {
    timer.setInterval(1);
    timer.setOnTimer(record);
    timer.setEnabled(true);
    runUntilSeen(3);
    letTicksQueue();
    // The restart resets the counter to 0. Queued ticks of the old run carry higher counts, so a
    // first value of 1 shows they were dropped.
    timer.setInterval(2);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 2u);
    seen.clear();
    runUntilSeen(1);
    EXPECT_EQ(seen.front(), 1u) << "ticks of the run before the change were dropped";
}

TEST_F(MicTimerTest, ChangingTheIntervalOfAStoppedTimerDoesNotStartIt) {
    timer.setOnTimer(record);
    timer.setInterval(5);
    EXPECT_FALSE(timer.enabled());
}

TEST_F(MicTimerTest, DisablingDropsQueuedTicksAndEnablingCountsAfresh) {
    timer.setInterval(1);
    timer.setOnTimer(record);
    timer.setEnabled(true);
    runUntilSeen(2);
    letTicksQueue();
    timer.setEnabled(false);
    const std::size_t before = seen.size();
    drain();
    EXPECT_EQ(seen.size(), before);

    seen.clear();
    timer.setEnabled(true);
    // The counter is reset when enabling, before any tick.
    EXPECT_EQ(timer.counter(), 0u);
    runUntilSeen(1);
    EXPECT_EQ(seen.front(), 1u);
}

TEST_F(MicTimerTest, OnTimerMayStopItsOwnTimer) {
    timer.setInterval(1);
    timer.setOnTimer([this](std::uint32_t counter) {
        record(counter);
        // Disabling from inside OnTimer ends the run, so ticks 3 and later already queued are
        // dropped and seen stays exactly 1, 2.
        if (counter == 2) timer.setEnabled(false);
    });
    timer.setEnabled(true);
    runUntilSeen(2);
    letTicksQueue();
    drain();
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2}));
}

TEST(MicTimer, TicksQueuedForADestroyedTimerDoNothing) {
    SimpleLoop loop;
    int calls = 0;
    auto timer = std::make_unique<TMicTimer>(loop);
    timer->setInterval(1);
    timer->setOnTimer([&](std::uint32_t) { ++calls; });
    timer->setEnabled(true);
    std::this_thread::sleep_for(milliseconds(30));
    // Destruction joins the ticker thread and frees the run counter. Each queued tick's weak_ptr
    // then fails to lock, so none calls OnTimer.
    timer.reset();
    while (loop.processEvents()) {
    }
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace nerq::loop
