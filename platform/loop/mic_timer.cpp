#include "platform/loop/mic_timer.h"

#include <chrono>

namespace nerq::loop {

using Clock = std::chrono::steady_clock;

// The ticking thread of one run; destroying it stops and joins the thread.
class TMicTimer::Ticker {
public:
    Ticker(std::chrono::milliseconds interval, std::function<void()> tick)
        : thread_([this, interval, tick = std::move(tick)] { ticks(interval, tick); }) {}
    ~Ticker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    void ticks(std::chrono::milliseconds interval, const std::function<void()>& tick) {
        Clock::time_point next = Clock::now() + interval;
        std::unique_lock lock(mutex_);
        while (!wake_.wait_until(lock, next, [this] { return stopping_; })) {
            lock.unlock();
            tick();
            lock.lock();
            // Steps on the clock, not on the last wake-up, so that the rate does not drift; a
            // thread held up for longer than a tick skips what it missed instead of bursting.
            next += interval;
            if (const auto now = Clock::now(); next < now) next = now + interval;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts when the members it uses exist
};

TMicTimer::TMicTimer(EventLoop& owner) : owner_(owner) {}

TMicTimer::~TMicTimer() { stop(); }

void TMicTimer::setInterval(std::uint32_t milliseconds) {
    interval_ = milliseconds == 0 ? 1 : milliseconds;
    if (enabled()) {
        stop();
        start();
    }
}

void TMicTimer::setOnTimer(TimerEvent onTimer) {
    stop();
    onTimer_ = std::move(onTimer);
}

void TMicTimer::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    if (enabled)
        start();
    else
        stop();
}

std::uint32_t TMicTimer::systemTime() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(now.count());
}

void TMicTimer::start() {
    if (!onTimer_) return;
    counter_ = 0;
    const std::uint64_t run = ++*currentRun_;
    std::weak_ptr<std::uint64_t> alive = currentRun_;
    ticker_ = std::make_unique<Ticker>(std::chrono::milliseconds(interval_), [this, run, alive] {
        const std::uint32_t counter = ++counter_;
        owner_.post([this, run, alive, counter] {
            const auto current = alive.lock();
            if (current && *current == run) deliver(counter);
        });
    });
}

void TMicTimer::stop() {
    ticker_.reset();
    ++*currentRun_;
}

void TMicTimer::deliver(std::uint32_t counter) {
    // OnTimer may stop, restart or retarget the timer, or destroy it: it runs from a copy.
    const TimerEvent onTimer = onTimer_;
    onTimer(counter);
}

}  // namespace nerq::loop
