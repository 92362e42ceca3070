/*
 * Decides from the X server's rules-names value whether the active keyboard group has a German
 * layout. parseRulesNames splits the NUL-separated value and keeps its third and fourth fields.
 * activeKeyboardState splits those two comma lists and takes the entries at the group index. A
 * variant written in brackets after the layout name overrides the variants list, and the resulting
 * pair is checked against the fixed German and Austrian variant lists. Layout and variant are
 * compared exactly, so "DE" or "deu" count as not German.
 */
#include "keyboard/desktop_keyboard.h"

#include <algorithm>
#include <array>
#include <vector>

namespace nerq::keyboard {
namespace {

// Only spaces are removed, so " de " matches "de" but a tab would remain and make the layout
// unknown.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Empty fields are kept. "us," gives "us" and "", and an empty list gives one empty part, so
// callers can index by group and detect blank entries.
std::vector<std::string_view> split(std::string_view list, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(separator, start);
        parts.push_back(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Variants that keep every character of the German keyboard where it is (they differ in dead
// keys or in characters on the third and fourth level only). Others move letters (dvorak, neo,
// qwerty, ...) or type another language.
constexpr std::array<std::string_view, 11> kGermanVariants{
    "", "basic", "nodeadkeys", "deadtilde", "deadacute", "deadgraveacute", "e1", "e2", "T3", "mac", "mac_nodeadkeys"};
// The Austrian layout is the German one.
constexpr std::array<std::string_view, 4> kAustrianVariants{"", "basic", "nodeadkeys", "mac"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view variant) {
    return std::find(list.begin(), list.end(), variant) != list.end();
}

}  // namespace

// A value ending in NUL yields a trailing empty part, so "a\0b\0c\0" gives four fields with the
// fourth empty.
std::optional<DesktopLayouts> parseRulesNames(std::string_view property) {
    const std::vector<std::string_view> fields = split(property, '\0');
    // Fewer than three parts means the layouts field is absent. The empty string gives one part,
    // "evdev\0pc105" gives two.
    if (fields.size() < 3) return std::nullopt;
    return DesktopLayouts{std::string(fields[2]), fields.size() > 3 ? std::string(fields[3]) : std::string()};
}

KeyboardState activeKeyboardState(const DesktopLayouts& layouts, int group) {
    const std::vector<std::string_view> names = split(layouts.layouts, ',');
    const std::vector<std::string_view> variants = split(layouts.variants, ',');
    // A group the desktop lists no layout for cannot be judged, so no warning follows from it.
    if (group < 0 || std::size_t(group) >= names.size()) return KeyboardState::Unknown;
    std::string_view layout = trimmed(names[group]);
    // A variants list shorter than the layouts list leaves the variant empty, which both German
    // lists accept as the basic layout.
    std::string_view variant = std::size_t(group) < variants.size() ? trimmed(variants[group]) : std::string_view();
    // For "de(nodeadkeys)" the bracket opens at 2, so the variant is substr(3, 14 - 2 - 2 = 10),
    // "nodeadkeys", and the layout becomes "de".
    if (const std::size_t open = layout.find('('); open != std::string_view::npos && layout.back() == ')') {
        variant = layout.substr(open + 1, layout.size() - open - 2);
        layout = layout.substr(0, open);
    }
    // Catches blank list entries such as the second one of "us,".
    if (layout.empty()) return KeyboardState::Unknown;
    const bool german = (layout == "de" && among(kGermanVariants, variant)) ||
                        (layout == "at" && among(kAustrianVariants, variant));
    return german ? KeyboardState::German : KeyboardState::NotGerman;
}

}  // namespace nerq::keyboard
