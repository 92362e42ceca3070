/*
 * Each test drives a fresh Loop from the fixture through the EventLoop interface. The tests cover
 * posts from another thread run until quit, processing nested inside a task, single-shot and
 * repeating timers, a processEvents wait for a late post, and a quit issued before run. Loop must
 * be default-constructible, and the test thread serves as the loop's thread.
 */
#pragma once
// Test support: what every EventLoop must do, as one typed suite. A test file instantiates it
// for its loop with INSTANTIATE_TYPED_TEST_SUITE_P(Name, EventLoopBehaviour, TheLoop).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/loop/event_loop.h"

namespace nerq::loop::testing {

template <typename Loop>
class EventLoopBehaviour : public ::testing::Test {
protected:
    Loop subject;
};

TYPED_TEST_SUITE_P(EventLoopBehaviour);

TYPED_TEST_P(EventLoopBehaviour, TasksPostedFromOtherThreadsRunOnTheLoopInOrder) {
    EventLoop& loop = this->subject;
    std::vector<int> seen;
    // Taken on the test thread, which is the thread that calls run below.
    const auto loopThread = std::this_thread::get_id();
    bool allOnLoop = true;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i)
            loop.post([&, i] {
                // seen and allOnLoop are touched only from tasks, so they need no lock while tasks
                // run on the loop's thread.
                allOnLoop = allOnLoop && std::this_thread::get_id() == loopThread;
                seen.push_back(i);
                // The last of the 100 tasks quits with 7, which run must return.
                if (i == 99) loop.quit(7);
            });
    });
    EXPECT_EQ(loop.run(), 7);
    // Joined only after run, because the producer may still be returning from its last post.
    producer.join();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[std::size_t(i)], i);
    EXPECT_TRUE(allOnLoop);
}

// A task that waits for later notifications by processing events itself must still see the
// tasks posted before it in their order.
TYPED_TEST_P(EventLoopBehaviour, NestedProcessingKeepsTheOrder) {
    EventLoop& loop = this->subject;
    std::vector<int> seen;
    loop.post([&] {
        seen.push_back(1);
        // Tasks 2 and 3 must run from inside task 1. The loop is bounded at 100 rounds of 100 ms,
        // so a broken loop fails instead of hanging.
        for (int round = 0; seen.size() < 3 && round < 100; ++round) loop.processEvents(std::chrono::milliseconds(100));
    });
    loop.post([&] { seen.push_back(2); });
    loop.post([&] { seen.push_back(3); });
    // A zero-wait processEvents returns false once it ran nothing, which ends the drain.
    while (loop.processEvents()) {
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TYPED_TEST_P(EventLoopBehaviour, TimersFireOnceOrRepeatUntilStopped) {
    EventLoop& loop = this->subject;
    int single = 0;
    int repeated = 0;
    loop.startTimer(std::chrono::milliseconds(1), [&] { ++single; }, false);
    EventLoop::TimerId every = 0;
    // every is set before the first tick can use it, since timers fire only while run is
    // processing on this thread.
    every = loop.startTimer(std::chrono::milliseconds(1), [&] {
        if (++repeated == 3) {
            loop.stopTimer(every);
            loop.quit();
        }
    }, true);
    loop.run();
    EXPECT_EQ(single, 1);
    EXPECT_EQ(repeated, 3);
    loop.stopTimer(every);  // already stopped: nothing happens
    // With both timers finished nothing is due, so a 5 ms wait runs nothing; this also shows the
    // single-shot timer did not fire again.
    EXPECT_FALSE(loop.processEvents(std::chrono::milliseconds(5)));
}

TYPED_TEST_P(EventLoopBehaviour, ProcessEventsWaitsForAPostFromAnotherThread) {
    EventLoop& loop = this->subject;
    bool ran = false;
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.post([&] { ran = true; });
    });
    // The post arrives after about 20 ms; 5 s is only an upper bound.
    EXPECT_TRUE(loop.processEvents(std::chrono::milliseconds(5000)));
    EXPECT_TRUE(ran);
    late.join();
}

TYPED_TEST_P(EventLoopBehaviour, AQuitBeforeRunEndsTheNextRunAtOnce) {
    EventLoop& loop = this->subject;
    // A quit with no run in progress must carry over to the next run.
    loop.quit(3);
    EXPECT_EQ(loop.run(), 3);
}

REGISTER_TYPED_TEST_SUITE_P(EventLoopBehaviour, TasksPostedFromOtherThreadsRunOnTheLoopInOrder,
                            NestedProcessingKeepsTheOrder, TimersFireOnceOrRepeatUntilStopped,
                            ProcessEventsWaitsForAPostFromAnotherThread, AQuitBeforeRunEndsTheNextRunAtOnce);

}  // namespace nerq::loop::testing
