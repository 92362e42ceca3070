#pragma once
// Whether the desktop types with a German keyboard layout: the course programs translate the
// characters the German keyboard gives, so under another layout they type wrong letters.
#include <optional>
#include <string>
#include <string_view>

namespace nerq::keyboard {

// The layouts the desktop was set up with, one per group, as comma lists ("de,ru" and
// ",phonetic"); a layout may also carry its variant in brackets ("de(nodeadkeys)").
struct DesktopLayouts {
    std::string layouts;
    std::string variants;
};

// The layouts out of the X server's rules names (rules, model, layouts, variants and options,
// each ended by a NUL byte); nothing when the value does not reach the layouts.
std::optional<DesktopLayouts> parseRulesNames(std::string_view property);

enum class KeyboardState { German, NotGerman, Unknown };

// The state while the keyboard is in `group` (from 0); Unknown when no layout is set up for it.
KeyboardState activeKeyboardState(const DesktopLayouts& layouts, int group);

// The warning is for a layout known not to be German only: where the desktop does not tell,
// nothing is claimed.
inline bool warnsOfKeyboard(KeyboardState state) { return state == KeyboardState::NotGerman; }

}  // namespace nerq::keyboard
