#pragma once
// The speech engine on the session bus: the conversation Vokara/CONVSPEAK with the poke item
// ITEMSPEAK, the notifications to the viewer's window, and the messages other programs send
// to the engine's window.
#include <QObject>
#include <utility>
#include <vector>

#include "platform/dde/conversation_server.h"
#include "platform/dde/messenger.h"
#include "platform/dde/window_message.h"
#include "speech/engine/speech_engine.h"

namespace nerq::vokara {

class VokaraWindow;

inline constexpr const char* kService = "Vokara";
inline constexpr const char* kTopic = "CONVSPEAK";
inline constexpr const char* kPokeItem = "ITEMSPEAK";
inline constexpr std::int64_t kSetHostCommand = 3001;
inline constexpr const char* kCloseMessage = "NerqCloseApplication";

// The notifications go out in the order they were made, right after the answer to the call
// that made them (from the event loop when no call made them): a batch's reply never waits
// for them.
class BusHostNotifier : public speech::engine::HostNotifier {
public:
    void notify(std::int64_t hostWindow, std::int64_t code) override;

private:
    void postPending();

    dde::Messenger messenger_;
    std::vector<std::pair<std::int64_t, std::int64_t>> pending_;  // host window, code
    QObject context_;  // ends the queued posting with the notifier
};

dde::ConversationHandlers conversationHandlers(speech::engine::SpeechEngine& engine);

// WM_COMMAND 3001 names the viewer's window; "NerqCloseApplication" closes the program.
dde::MessageHandler messageHook(speech::engine::SpeechEngine& engine, VokaraWindow& window);

}  // namespace nerq::vokara
