#pragma once
// TMicTimer: a periodic millisecond timer. Its own thread ticks on the steady clock and does
// nothing but count and post to the owner's loop, so OnTimer always runs on the loop's thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/loop/event_loop.h"

namespace nerq::loop {

class TMicTimer {
public:
    // Called on the loop's thread with the tick count since enabling (1 for the first tick).
    using TimerEvent = std::function<void(std::uint32_t counter)>;

    // Lives on `owner`'s thread; all members are called there.
    explicit TMicTimer(EventLoop& owner);
    ~TMicTimer();
    TMicTimer(const TMicTimer&) = delete;
    TMicTimer& operator=(const TMicTimer&) = delete;

    // Milliseconds between ticks, 1000 at first; 0 is stored as 1. A running timer restarts.
    void setInterval(std::uint32_t milliseconds);
    std::uint32_t interval() const { return interval_; }

    // Setting the event stops the timer.
    void setOnTimer(TimerEvent onTimer);

    // Enabling resets the counter and starts ticking; it does nothing without an OnTimer event.
    void setEnabled(bool enabled);
    bool enabled() const { return ticker_ != nullptr; }

    // Ticks since the timer was last enabled.
    std::uint32_t counter() const { return counter_; }

    // Milliseconds of the steady clock, wrapping at 2^32.
    static std::uint32_t systemTime();

private:
    class Ticker;

    void start();
    void stop();
    void deliver(std::uint32_t counter);

    EventLoop& owner_;
    std::uint32_t interval_ = 1000;
    TimerEvent onTimer_;
    std::atomic<std::uint32_t> counter_ = 0;
    // Ticks posted by an earlier run - before a stop, a restart or the destruction - are dropped.
    std::shared_ptr<std::uint64_t> currentRun_ = std::make_shared<std::uint64_t>(0);
    std::unique_ptr<Ticker> ticker_;
};

}  // namespace nerq::loop
