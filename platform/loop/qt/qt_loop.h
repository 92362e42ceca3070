#pragma once
// The event loop of the programs with windows: tasks and timers run inside Qt's event loop on
// the thread that made the QtLoop (the GUI thread), beside the windows' own events.
#include <QObject>
#include <QTimer>
#include <map>
#include <mutex>
#include <vector>

#include "platform/loop/event_loop.h"

class QEventLoop;

namespace nerq::loop {

class QtLoop final : public EventLoop {
public:
    // Needs a QCoreApplication; belongs to the calling thread.
    QtLoop();
    ~QtLoop() override;
    QtLoop(const QtLoop&) = delete;
    QtLoop& operator=(const QtLoop&) = delete;

    void post(Task task) override;
    TimerId startTimer(std::chrono::milliseconds interval, Task task, bool repeat) override;
    void stopTimer(TimerId id) override;
    int run() override;
    void quit(int code = 0) override;
    bool processEvents(std::chrono::milliseconds maxWait = std::chrono::milliseconds(0)) override;

private:
    void runTask(const Task& task);
    void fireTimer(TimerId id);
    void endRunOnQuit();
    bool takeQuit(int& code);

    struct Timer {
        QTimer* timer;  // a child of the context
        Task task;
    };

    // Receives the posted tasks, so that they run on the loop's thread.
    QObject context_;
    std::map<TimerId, Timer> timers_;
    TimerId nextTimer_ = 1;
    // Tasks and timers that ran, so that processEvents can tell whether it ran anything of ours.
    std::uint64_t ran_ = 0;
    // Innermost first: the run() loops and the waits of processEvents.
    std::vector<QEventLoop*> running_;
    std::vector<QEventLoop*> waiting_;

    std::mutex quitMutex_;
    bool quitting_ = false;
    int exitCode_ = 0;
};

}  // namespace nerq::loop
