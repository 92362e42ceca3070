#include "apps/vokara/vokara_bus.h"

#include "apps/vokara/vokara_window.h"
#include "common/text/case_map.h"
#include "platform/dde/after_reply.h"

namespace nerq::vokara {
namespace {

// Item names are compared without regard to case, as the viewer spells them as it likes.
bool isPokeItem(const std::string& item) { return text::westUpper(item) == kPokeItem; }

}  // namespace

void BusHostNotifier::notify(std::int64_t hostWindow, std::int64_t code) {
    if (pending_.empty() && !dde::runAfterReply([this] { postPending(); }))
        QMetaObject::invokeMethod(&context_, [this] { postPending(); }, Qt::QueuedConnection);
    pending_.emplace_back(hostWindow, code);
}

void BusHostNotifier::postPending() {
    for (const auto& [hostWindow, code] : pending_)
        messenger_.post(dde::HostId{hostWindow}, {"WM_COMMAND", speech::engine::kNotifyCommand, code});
    pending_.clear();
}

dde::ConversationHandlers conversationHandlers(speech::engine::SpeechEngine& engine) {
    dde::ConversationHandlers handlers;
    // A batch that only speaks is carried out right after the answer: the viewer waits for the
    // answer alone, and hears the sound and gets the notifications as before.
    handlers.execute = [&engine](const std::string& batch) {
        engine.executeBatch(batch, dde::runAfterReply);
        return true;
    };
    handlers.poke = [&engine](const std::string& item, const std::string& data) {
        if (!isPokeItem(item)) return false;
        engine.poke(data);
        return true;
    };
    handlers.request = [&engine](const std::string& item) -> std::optional<std::string> {
        if (!isPokeItem(item)) return std::nullopt;
        return engine.itemValue();
    };
    return handlers;
}

dde::MessageHandler messageHook(speech::engine::SpeechEngine& engine, VokaraWindow& window) {
    return [&engine, &window](const dde::WindowMessage& message) -> std::int64_t {
        if (message.name == "WM_COMMAND" && message.wParam == kSetHostCommand) {
            engine.setHostWindow(message.lParam);
            return 1;
        }
        if (message.name == kCloseMessage) {
            window.closeProgram();
            return 1;
        }
        return 0;
    };
}

}  // namespace nerq::vokara
