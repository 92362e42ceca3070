/*
 * Builds the message a new start of the tool hands to the running one, applies such a message to
 * the window, and reads a close request out of the first line of a DDE macro.
 */
#include "apps/klavimo/klavimo_instance.h"

#include "apps/klavimo/klavimo_window.h"
#include "keyboard/layout_tables.h"

namespace nerq::klavimo {

dde::WindowMessage instanceMessage(std::optional<int> layout) { return {kInstanceMessage, 1, layout.value_or(-1)}; }

std::int64_t handleInstanceMessage(KlavimoWindow& window, const dde::WindowMessage& message) {
    if (message.name != kInstanceMessage || (message.wParam != 1 && message.wParam != 2)) return 0;
    // An lParam outside 0..kOwnLayout, such as the -1 that instanceMessage sends without a layout,
    // selects nothing but still counts as handled.
    if (message.lParam >= 0 && message.lParam <= keyboard::kOwnLayout) window.selectLayout(int(message.lParam));
    if (message.wParam == 1) window.bringToFront();
    return 1;
}

bool isCloseMacro(const std::string& batch) {
    std::string line = batch.substr(0, batch.find_first_of("\r\n"));
    if (line.starts_with('[')) line.erase(0, 1);
    if (line.ends_with(']')) line.pop_back();
    return !line.empty() && (line.front() == 'C' || line.front() == 'c');
}

}  // namespace nerq::klavimo
