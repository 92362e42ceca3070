#include "platform/dde/after_reply.h"

#include <QThread>
#include <chrono>
#include <utility>

namespace nerq::dde {
namespace {

thread_local std::vector<std::function<void()>>* servedCallWork = nullptr;

// Calls that follow each other closer than this come as a stream: their answers leave in bulk
// while the bus thread reads the next calls, and yielding at every one only cost throughput.
constexpr std::chrono::milliseconds kStreamGap{1};
thread_local std::chrono::steady_clock::time_point lastCallFinished;

}  // namespace

bool runAfterReply(std::function<void()> work) {
    if (!servedCallWork) return false;
    servedCallWork->push_back(std::move(work));
    return true;
}

ServedCallScope::ServedCallScope() : outer_(std::exchange(servedCallWork, &work_)) {}

ServedCallScope::~ServedCallScope() { servedCallWork = outer_; }

void ServedCallScope::finish() {
    const auto now = std::chrono::steady_clock::now();
    if (!work_.empty() && now - lastCallFinished > kStreamGap) QThread::yieldCurrentThread();
    for (std::size_t i = 0; i < work_.size(); ++i) std::exchange(work_[i], {})();
    work_.clear();
    lastCallFinished = std::chrono::steady_clock::now();
}

}  // namespace nerq::dde
