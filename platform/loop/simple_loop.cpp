/*
 * Runs an event loop of its own. Posted tasks go into a deque under a mutex and wake a condition
 * variable, while timers live in a map touched on the loop thread only. processEvents runs what is
 * ready, or else sleeps until the earliest timer, maxWait, a post or a quit, and then runs what is
 * ready. run() repeats this in waits of at most an hour until quit() is seen, and returns its
 * code.
 */
#include "platform/loop/simple_loop.h"

#include <vector>

namespace nerq::loop {

void SimpleLoop::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
    }
    wake_.notify_all();
}

EventLoop::TimerId SimpleLoop::startTimer(std::chrono::milliseconds interval, Task task, bool repeat) {
    const TimerId id = nextTimer_++;
    timers_.emplace(id, Timer{Clock::now() + interval, interval, std::move(task), repeat});
    return id;
}

void SimpleLoop::stopTimer(TimerId id) { timers_.erase(id); }

int SimpleLoop::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (quitting_) {
                quitting_ = false;
                return exitCode_;
            }
        }
        processEvents(std::chrono::hours(1));
    }
}

void SimpleLoop::quit(int code) {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        exitCode_ = code;
    }
    wake_.notify_all();
}

bool SimpleLoop::processEvents(std::chrono::milliseconds maxWait) {
    if (runReady()) return true;
    if (maxWait.count() <= 0) return false;
    // nextDue lowers the deadline to the earliest timer: with maxWait 100 ms and a timer due in 30
    // ms, the wait ends after 30 ms.
    const Clock::time_point until = nextDue(Clock::now() + maxWait);
    {
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, until, [this] { return !posted_.empty() || quitting_; });
    }
    return runReady();
}

bool SimpleLoop::runReady() {
    const bool ranPosted = runPosted();
    const bool ranTimers = runDueTimers();
    return ranPosted || ranTimers;
}

// Takes one task at a time, so that a task which processes events itself still sees the
// older tasks first; tasks posted meanwhile wait for the next round.
bool SimpleLoop::runPosted() {
    size_t count;
    {
        std::lock_guard lock(mutex_);
        count = posted_.size();
    }
    bool ran = false;
    for (; count > 0; --count) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            // A processEvents called inside an earlier task may already have taken the rest.
            if (posted_.empty()) break;
            task = std::move(posted_.front());
            posted_.pop_front();
        }
        task();
        ran = true;
    }
    return ran;
}

bool SimpleLoop::runDueTimers() {
    const Clock::time_point now = Clock::now();
    std::vector<TimerId> due;
    for (const auto& [id, timer] : timers_)
        if (timer.due <= now) due.push_back(id);
    bool ran = false;
    for (TimerId id : due) ran = runTimer(id) || ran;
    return ran;
}

bool SimpleLoop::runTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return false;  // stopped by an earlier timer of this round
    // The task is copied out before a single-shot entry is erased. A repeating one is next due one
    // interval after now, so a late run is not followed by catch-up runs.
    Task task = it->second.task;
    if (it->second.repeat)
        it->second.due = Clock::now() + it->second.interval;
    else
        timers_.erase(it);
    task();
    return true;
}

SimpleLoop::Clock::time_point SimpleLoop::nextDue(Clock::time_point limit) const {
    for (const auto& [id, timer] : timers_)
        if (timer.due < limit) limit = timer.due;
    return limit;
}

}  // namespace nerq::loop
