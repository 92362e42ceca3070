#pragma once
// A message for a window: a registered name ("QuorelCmd", "NerqCloseApplication",
// "KlavimoPrevInst") or a system message's name ("WM_COMMAND", "WM_CLOSE"), and two numbers.
#include <cstdint>
#include <functional>
#include <string>

namespace nerq::dde {

struct WindowMessage {
    std::string name;
    std::int64_t wParam = 0;
    std::int64_t lParam = 0;
    friend bool operator==(const WindowMessage&, const WindowMessage&) = default;
};

// For test output and logs: "WM_COMMAND 3000 1", as quorel-host prints it.
inline std::string toString(const WindowMessage& m) {
    return m.name + " " + std::to_string(m.wParam) + " " + std::to_string(m.lParam);
}

// What a window does with a message; the result goes back to a sender (posts drop it).
using MessageHandler = std::function<std::int64_t(const WindowMessage&)>;

}  // namespace nerq::dde
