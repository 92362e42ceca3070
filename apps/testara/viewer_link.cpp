/*
 * Reaches the viewer three ways: window messages named kViewerMessage to a host id built from a
 * handle, macros through a conversation client, and a detached viewer process. execute goes
 * through tryExecute, which, when no service answers, starts the viewer once per link and
 * schedules another attempt every 200 ms.
 */
#include "apps/testara/viewer_link.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>

namespace nerq::testara {
namespace {

constexpr int kStartTries = 25;  // five seconds for a starting viewer to serve its conversation
constexpr std::chrono::milliseconds kRetry{200};

dde::HostId hostId(std::uint64_t handle) { return dde::HostId{static_cast<std::int64_t>(handle)}; }

}  // namespace

ViewerLink::ViewerLink(loop::EventLoop& loop, std::string viewerPath)
    : loop_(loop),
      viewerPath_(std::move(viewerPath)),
      conversation_(kViewerConversation, kViewerConversation) {}

void ViewerLink::post(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) const {
    // A zero handle sends nothing.
    if (handle != 0) messenger_.post(hostId(handle), {kViewerMessage, wParam, lParam});
}

void ViewerLink::send(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) const {
    // The empty callback drops the reply.
    if (handle != 0) messenger_.send(hostId(handle), {kViewerMessage, wParam, lParam}, [](dde::CallResult<std::int64_t>) {});
}

void ViewerLink::execute(const std::string& macro) { tryExecute(macro, kStartTries); }

void ViewerLink::tryExecute(const std::string& macro, int triesLeft) {
    conversation_.execute(macro, [this, macro, triesLeft](dde::CallResult<bool> result) {
        // Any status but NoService ends the attempt; after success the conversation is
        // disconnected, other failures are dropped.
        if (result.status != dde::CallStatus::NoService) {
            if (result.status == dde::CallStatus::Ok) conversation_.disconnect([](dde::CallResult<bool>) {});
            return;
        }
        // A failed start ends the retries; the next execute tries to start the viewer again.
        if (!started_) started_ = start({});
        if (!started_ || triesLeft <= 0) return;
        // Starting at 25, attempts run with triesLeft 25 down to 0: one first try and 25 retries,
        // 200 ms apart.
        loop_.startTimer(kRetry, [this, macro, triesLeft] { tryExecute(macro, triesLeft - 1); }, false);
    });
}

bool ViewerLink::start(const std::vector<std::string>& arguments) const {
    if (viewerPath_.empty()) return false;
    QStringList list;
    // Arguments and path are converted from the local 8-bit encoding.
    for (const std::string& argument : arguments) list << QString::fromLocal8Bit(argument.c_str());
    return QProcess::startDetached(QString::fromLocal8Bit(viewerPath_.c_str()), list);
}

}  // namespace nerq::testara
