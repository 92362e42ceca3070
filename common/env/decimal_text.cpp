/*
 * Parses a decimal integer from text, trimming spaces and tabs and accepting one leading '+' or
 * '-'; std::from_chars alone would reject the '+'.
 */
#include "common/env/decimal_text.h"

#include <charconv>

namespace nerq::env {

std::optional<std::int64_t> parseDecimal(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    // first exists, so find_last_not_of finds at least that character; " 42\t" becomes "42".
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would parse as -5 once the plus is removed.
        if (text.starts_with('-')) return std::nullopt;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters, as in "2x", reject the whole text, and a value beyond int64 gives an
    // error from from_chars.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace nerq::env
