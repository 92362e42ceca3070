#pragma once
// The speech engine on the session bus: the conversation Vokara/CONVSPEAK with the poke item
// ITEMSPEAK, the notifications to the viewer's window, and the messages other programs send
// to the engine's window.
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

class BusHostNotifier : public speech::engine::HostNotifier {
public:
    void notify(std::int64_t hostWindow, std::int64_t code) override;

private:
    dde::Messenger messenger_;
};

dde::ConversationHandlers conversationHandlers(speech::engine::SpeechEngine& engine);

// WM_COMMAND 3001 names the viewer's window; "NerqCloseApplication" closes the program.
dde::MessageHandler messageHook(speech::engine::SpeechEngine& engine, VokaraWindow& window);

}  // namespace nerq::vokara
