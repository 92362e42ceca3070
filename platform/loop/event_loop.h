#pragma once
// The main loop of a program as the rest of the system sees it: work posted from any thread
// runs on the loop's thread in the order posted, timers fire there, and code that must wait
// for a notification (a wave device returning its buffers) processes events while it waits.
// Programs with windows run a Qt implementation; the core and the tests run SimpleLoop.
#include <chrono>
#include <cstdint>
#include <functional>

namespace nerq::loop {

class EventLoop {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;

    virtual ~EventLoop() = default;

    // Any thread. Tasks run one at a time on the loop's thread, first posted first.
    virtual void post(Task task) = 0;

    // Loop thread only. A repeating timer fires every `interval` until stopped; a single-shot
    // timer fires once. Stopping an unknown or finished timer does nothing.
    virtual TimerId startTimer(std::chrono::milliseconds interval, Task task, bool repeat) = 0;
    virtual void stopTimer(TimerId id) = 0;

    // Runs tasks and timers until quit(); returns the code given to quit.
    virtual int run() = 0;
    // Any thread.
    virtual void quit(int code = 0) = 0;

    // Runs what is posted or due now; when nothing was, waits up to `maxWait` for something and
    // runs it. May be called from inside a task. True when anything ran.
    virtual bool processEvents(std::chrono::milliseconds maxWait = std::chrono::milliseconds(0)) = 0;
};

}  // namespace nerq::loop
