#pragma once
// One layout tool per session: a later start hands its layout to the running one, which
// switches to it and comes to the front.
#include <cstdint>
#include <optional>

#include "platform/dde/window_message.h"

namespace nerq::klavimo {

class KlavimoWindow;

inline constexpr const char* kProgram = "Klavimo";
inline constexpr const char* kInstanceMessage = "KlavimoPrevInst";
inline constexpr const char* kTopic = "_kbdLayout";

// The message a start hands over: wParam 1 (come to the front), lParam the layout or -1.
dde::WindowMessage instanceMessage(std::optional<int> layout);

// "KlavimoPrevInst": wParam 1 or 2 with lParam 0..4 selects that layout; wParam 1 also brings
// the window to the front. Gives 1 when the message was the tool's, else 0.
std::int64_t handleInstanceMessage(KlavimoWindow& window, const dde::WindowMessage& message);

// The DDE macro of the topic "_kbdLayout": only its first line counts, without "[" and "]";
// "C…" asks the window to close when the conversation ends. True when it asked so.
bool isCloseMacro(const std::string& batch);

}  // namespace nerq::klavimo
