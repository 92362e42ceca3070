#pragma once
// How the player reaches the viewer: window messages to the handle the viewer told, the
// viewer's own conversation "Quorel_"/"Quorel_" (starting the viewer when nobody serves it),
// or the viewer's command line. Failures towards the viewer are ignored: the learner goes on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dde/conversation_client.h"
#include "platform/dde/messenger.h"
#include "platform/loop/event_loop.h"

namespace nerq::testara {

inline constexpr const char* kViewerMessage = "QuorelCmd";
inline constexpr const char* kViewerConversation = "Quorel_";

class ViewerLink {
public:
    ViewerLink(loop::EventLoop& loop, std::string viewerPath);

    void post(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) const;
    void send(std::uint64_t handle, std::int64_t wParam, std::int64_t lParam) const;
    // Executes in the viewer's conversation; when nobody serves it, starts the viewer once and
    // tries again for a few seconds while it comes up.
    void execute(const std::string& macro);
    // Starts the viewer program with these arguments; false when it cannot be started.
    bool start(const std::vector<std::string>& arguments) const;

private:
    void tryExecute(const std::string& macro, int triesLeft);

    loop::EventLoop& loop_;
    std::string viewerPath_;
    dde::Messenger messenger_;
    dde::ConversationClient conversation_;
    bool started_ = false;
};

}  // namespace nerq::testara
