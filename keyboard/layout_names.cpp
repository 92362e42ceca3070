/*
 * Finds the layout whose start letter equals the parameter's upper-cased first character and
 * returns its index in kLayoutNames.
 */
#include "keyboard/layout_names.h"

#include <cctype>

namespace nerq::keyboard {

std::optional<int> layoutFromParameter(std::string_view parameter) {
    if (parameter.empty()) return std::nullopt;
    // For example, "orig" gives 'O' and index 2.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(parameter.front())));
    for (std::size_t i = 0; i < kLayoutNames.size(); ++i)
        if (kLayoutNames[i].startLetter == letter) return int(i);
    return std::nullopt;
}

}  // namespace nerq::keyboard
