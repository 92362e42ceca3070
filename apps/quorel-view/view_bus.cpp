/*
 * Connects the viewer window to the session bus. The constructor serves the conversation and turns
 * each execute it receives into view requests for the window. It also creates a host window and
 * passes its id to the window, and the player's QuorelCmd messages to that host are dispatched by
 * their wParam to the window. busExecutor supplies the Executor for outgoing executes: each one
 * goes through its own ConversationClient and reports an empty string on success or the call's
 * error text.
 */
#include "apps/quorel-view/view_bus.h"

#include "platform/dde/conversation_client.h"

namespace nerq::quorelview {
namespace {

// The wParam values of a QuorelCmd message that onMessage acts on; every other value is answered
// with 0.
constexpr std::int64_t kClose = 1;
constexpr std::int64_t kTimeOver = 2;
constexpr std::int64_t kShowPage = 3;
constexpr std::int64_t kCountdown = 6;

}  // namespace

ViewerBus::ViewerBus(ViewerWindow& window) : window_(window) {
    dde::ConversationHandlers handlers;
    handlers.execute = [this](const std::string& batch) { return execute(batch); };
    conversation_ = std::make_unique<dde::ConversationServer>(kService, kTopic, std::move(handlers));
    host_ = std::make_unique<dde::HostWindow>([this](const dde::WindowMessage& m) { return onMessage(m); });
    // The id must reach the window before any page is shown, because each PageSession is built
    // with hostId_ and pages send it to the player.
    window_.setHostId(std::int64_t(host_->id().value));
}

bool ViewerBus::execute(const std::string& batch) {
    const std::vector<viewer::ViewRequest> requests = viewer::requestsFromExecute(batch);
    for (const viewer::ViewRequest& request : requests) window_.showRequest(request);
    // Every request is shown in turn, and each one replaces the page, so the last one stays on
    // screen; a batch that yields no requests answers false.
    return !requests.empty();
}

std::int64_t ViewerBus::onMessage(const dde::WindowMessage& message) {
    // Messages under any other name are not handled and answer 0.
    if (message.name != "QuorelCmd") return 0;
    switch (message.wParam) {
    case kClose: window_.closeForPlayer(); return 1;
    case kTimeOver: window_.timeOver(); return 1;
    // Answers 0 when there is no page file or it cannot be read.
    case kShowPage: return window_.reloadPage() ? 1 : 0;
    case kCountdown: window_.countdown(message.lParam); return 1;
    default: return 0;
    }
}

Executor busExecutor() {
    return [](const std::string& service, const std::string& topic, const std::string& text,
              std::function<void(const std::string&)> done) {
        // The client is a temporary, so done is moved into the result callback; done receives an
        // empty string when the call went through and the call's error text otherwise.
        dde::ConversationClient(service, topic).execute(text, [done = std::move(done)](dde::CallResult<bool> result) {
            done(result.ok() ? std::string() : result.error);
        });
    };
}

}  // namespace nerq::quorelview
