#include "platform/loop/simple_loop.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace nerq::loop {
namespace {

using std::chrono::milliseconds;

TEST(SimpleLoop, TasksPostedFromOtherThreadsRunOnTheLoopInOrder) {
    SimpleLoop loop;
    std::vector<int> seen;
    const auto loopThread = std::this_thread::get_id();
    bool allOnLoop = true;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i)
            loop.post([&, i] {
                allOnLoop = allOnLoop && std::this_thread::get_id() == loopThread;
                seen.push_back(i);
                if (i == 99) loop.quit(7);
            });
    });
    EXPECT_EQ(loop.run(), 7);
    producer.join();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_TRUE(allOnLoop);
}

// A task that waits for later notifications by processing events itself must still see the
// tasks posted before it in their order.
TEST(SimpleLoop, NestedProcessingKeepsTheOrder) {
    SimpleLoop loop;
    std::vector<int> seen;
    loop.post([&] {
        seen.push_back(1);
        while (seen.size() < 3) loop.processEvents(milliseconds(100));
    });
    loop.post([&] { seen.push_back(2); });
    loop.post([&] { seen.push_back(3); });
    while (loop.processEvents()) {
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(SimpleLoop, TimersFireOnceOrRepeatUntilStopped) {
    SimpleLoop loop;
    int single = 0;
    int repeated = 0;
    loop.startTimer(milliseconds(1), [&] { ++single; }, false);
    EventLoop::TimerId every = 0;
    every = loop.startTimer(milliseconds(1), [&] {
        if (++repeated == 3) {
            loop.stopTimer(every);
            loop.quit();
        }
    }, true);
    loop.run();
    EXPECT_EQ(single, 1);
    EXPECT_EQ(repeated, 3);
    loop.stopTimer(every);  // already stopped: nothing happens
    EXPECT_FALSE(loop.processEvents(milliseconds(5)));
}

TEST(SimpleLoop, ProcessEventsWaitsForAPostFromAnotherThread) {
    SimpleLoop loop;
    bool ran = false;
    std::thread late([&] {
        std::this_thread::sleep_for(milliseconds(20));
        loop.post([&] { ran = true; });
    });
    EXPECT_TRUE(loop.processEvents(milliseconds(5000)));
    EXPECT_TRUE(ran);
    late.join();
}

}  // namespace
}  // namespace nerq::loop
