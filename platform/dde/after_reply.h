#pragma once
// Work that must not hold up the answer to a bus call: a notification made while serving the
// call goes out right after the answer, without another pass of the event loop.
#include <functional>
#include <vector>

namespace nerq::dde {

// Runs `work` right after the answer to the call being served on this thread has been sent,
// in the order given. False, and nothing is kept, when no call is being served here.
bool runAfterReply(std::function<void()> work);

// Held by a served object while it serves one call on this thread; a call served inside
// another one (from a nested event loop) has its own.
class ServedCallScope {
public:
    ServedCallScope();
    ~ServedCallScope();
    ServedCallScope(const ServedCallScope&) = delete;
    ServedCallScope& operator=(const ServedCallScope&) = delete;

    // Call after replying: runs the work left by the call, including what that work adds.
    // The answer travels through Qt's bus thread; when work follows a call that came after a
    // pause, this thread first gives the processor up once, so that the bus thread (often woken
    // on this very processor) sends the answer before the work instead of after it.
    void finish();

private:
    std::vector<std::function<void()>> work_;
    std::vector<std::function<void()>>* outer_;
};

}  // namespace nerq::dde
