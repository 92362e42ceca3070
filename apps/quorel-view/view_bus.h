#pragma once
// The window on the session bus: it serves the conversation Quorel_/Quorel_ (ShowPg), owns a host
// id for the player's QuorelCmd messages, and sends the pages' executes to the player.
#include <memory>

#include "apps/quorel-view/viewer_window.h"
#include "platform/dde/conversation_server.h"
#include "platform/dde/host_window.h"

namespace nerq::quorelview {

inline constexpr const char* kService = "Quorel_";
inline constexpr const char* kTopic = "Quorel_";
// The single-instance name, and what a later start without a page asks of the running window.
inline constexpr const char* kProgram = "Quorel_";
inline constexpr const char* kComeToFrontMessage = "QuorelViewPrevInst";

class ViewerBus {
public:
    // Throws NerqError when the bus cannot be reached or the conversation is served already.
    explicit ViewerBus(ViewerWindow& window);
    dde::HostId id() const { return host_->id(); }

private:
    bool execute(const std::string& batch);
    std::int64_t onMessage(const dde::WindowMessage& message);

    ViewerWindow& window_;
    std::unique_ptr<dde::ConversationServer> conversation_;
    std::unique_ptr<dde::HostWindow> host_;
};

// Executes over the bus, asynchronously: a player that does not answer never holds the window.
Executor busExecutor();

}  // namespace nerq::quorelview
