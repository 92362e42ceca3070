#pragma once
// The five layouts as the tool offers them: menu item (with its accelerator letter), shortcut,
// the name in the caption, and the letter that selects it on the command line.
#include <array>
#include <optional>
#include <string_view>

namespace nerq::keyboard {

struct LayoutName {
    std::string_view menuItem;  // UTF-8, "&" before the accelerator letter
    std::string_view shortcut;  // "Ctrl+K"
    std::string_view caption;   // UTF-8
    char startLetter;
};

inline constexpr std::array<LayoutName, 5> kLayoutNames{{
    {"&empfohlen", "Ctrl+K", "empfohlene Belegung", 'E'},
    {"&Ähnlichkeit", "Ctrl+A", "Ähnlichkeit", 'A'},
    {"&Original", "Ctrl+O", "russisches Original", 'O'},
    {"&Transliteration", "Ctrl+T", "Transliteration", 'T'},
    {"&benutzerdefiniert", "Ctrl+B", "benutzerdefiniert", 'B'},
}};

// The layout the first command-line parameter selects by its first letter (any case), or none.
std::optional<int> layoutFromParameter(std::string_view parameter);

}  // namespace nerq::keyboard
