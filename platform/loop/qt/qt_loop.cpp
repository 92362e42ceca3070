/*
 * Runs tasks and timers inside Qt's event loop. Both are queued to a context QObject and end in
 * runTask, which counts them and ends the innermost processEvents wait. run() pushes a QEventLoop
 * on a stack. quit() stores the exit code under a mutex and queues endRunOnQuit, which exits the
 * innermost run; a quit made before run() makes run() return at once. Timers are QTimers kept
 * under increasing ids.
 */
#include "platform/loop/qt/qt_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

namespace nerq::loop {

QtLoop::QtLoop() = default;

// The timers are children of the context and go with it, along with the queued tasks.
QtLoop::~QtLoop() = default;

void QtLoop::post(Task task) {
    // Queued, so the task runs later from the context's event loop and never inside post itself.
    QMetaObject::invokeMethod(&context_, [this, task = std::move(task)] { runTask(task); }, Qt::QueuedConnection);
}

EventLoop::TimerId QtLoop::startTimer(std::chrono::milliseconds interval, Task task, bool repeat) {
    const TimerId id = nextTimer_++;
    auto* timer = new QTimer(&context_);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(interval);
    // The slot captures only the id, so a timer stopped in the meantime finds no entry and runs
    // nothing.
    QObject::connect(timer, &QTimer::timeout, &context_, [this, id] { fireTimer(id); });
    timers_.emplace(id, Timer{timer, std::move(task)});
    timer->start();
    return id;
}

void QtLoop::stopTimer(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.timer->stop();
    // Later: this may run inside the timer's own timeout signal.
    it->second.timer->deleteLater();
    timers_.erase(it);
}

int QtLoop::run() {
    int code = 0;
    if (takeQuit(code)) return code;
    QEventLoop loop;
    running_.push_back(&loop);
    code = loop.exec();
    running_.pop_back();
    return code;
}

void QtLoop::quit(int code) {
    {
        std::lock_guard lock(quitMutex_);
        quitting_ = true;
        exitCode_ = code;
    }
    QMetaObject::invokeMethod(&context_, [this] { endRunOnQuit(); }, Qt::QueuedConnection);
}

bool QtLoop::processEvents(std::chrono::milliseconds maxWait) {
    const std::uint64_t before = ran_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Nothing waits when a task already ran or no wait was asked for; otherwise the wait ends at
    // maxWait or when runTask quits it.
    if (ran_ != before || maxWait.count() <= 0) return ran_ != before;
    QEventLoop wait;
    QTimer::singleShot(maxWait, &wait, &QEventLoop::quit);
    waiting_.push_back(&wait);
    wait.exec();
    waiting_.pop_back();
    return ran_ != before;
}

void QtLoop::runTask(const Task& task) {
    ++ran_;
    task();
    if (!waiting_.empty()) waiting_.back()->quit();
}

void QtLoop::fireTimer(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    const Task task = it->second.task;
    if (it->second.timer->isSingleShot()) stopTimer(id);
    runTask(task);
}

void QtLoop::endRunOnQuit() {
    int code = 0;
    if (!running_.empty() && takeQuit(code)) running_.back()->exit(code);
}

bool QtLoop::takeQuit(int& code) {
    std::lock_guard lock(quitMutex_);
    if (!quitting_) return false;
    quitting_ = false;
    code = exitCode_;
    return true;
}

}  // namespace nerq::loop
