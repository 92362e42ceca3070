#pragma once
// The event loop of our own, for the language core, the command-line tools and the tests.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/loop/event_loop.h"

namespace nerq::loop {

class SimpleLoop final : public EventLoop {
public:
    void post(Task task) override;
    TimerId startTimer(std::chrono::milliseconds interval, Task task, bool repeat) override;
    void stopTimer(TimerId id) override;
    int run() override;
    void quit(int code = 0) override;
    bool processEvents(std::chrono::milliseconds maxWait = std::chrono::milliseconds(0)) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        Clock::time_point due;
        std::chrono::milliseconds interval;
        Task task;
        bool repeat;
    };

    bool runReady();
    bool runPosted();
    bool runDueTimers();
    bool runTimer(TimerId id);
    Clock::time_point nextDue(Clock::time_point limit) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> posted_;
    bool quitting_ = false;
    int exitCode_ = 0;
    // Timers are touched on the loop thread only.
    std::map<TimerId, Timer> timers_;
    TimerId nextTimer_ = 1;
};

}  // namespace nerq::loop
