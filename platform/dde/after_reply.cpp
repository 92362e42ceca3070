#include "platform/dde/after_reply.h"

#include <QThread>
#include <utility>

namespace nerq::dde {
namespace {

thread_local std::vector<std::function<void()>>* servedCallWork = nullptr;

}  // namespace

bool runAfterReply(std::function<void()> work) {
    if (!servedCallWork) return false;
    servedCallWork->push_back(std::move(work));
    return true;
}

ServedCallScope::ServedCallScope() : outer_(std::exchange(servedCallWork, &work_)) {}

ServedCallScope::~ServedCallScope() { servedCallWork = outer_; }

void ServedCallScope::finish() {
    if (!work_.empty()) QThread::yieldCurrentThread();
    for (std::size_t i = 0; i < work_.size(); ++i) std::exchange(work_[i], {})();
    work_.clear();
}

}  // namespace nerq::dde
