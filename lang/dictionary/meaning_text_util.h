#pragma once
// Small text steps the meaning renderer repeats: blanks at joins are never doubled.
#include <string>
#include <string_view>

namespace nerq::dictionary {

inline bool endsWithBlank(std::string_view s) { return !s.empty() && s.back() == ' '; }

// Appends `text`, dropping its first blank when `out` already ends with one.
inline void appendText(std::string& out, std::string_view text) {
    if (!text.empty() && text.front() == ' ' && endsWithBlank(out)) text.remove_prefix(1);
    out += text;
}

inline void trimTrailingBlanks(std::string& s) {
    while (endsWithBlank(s)) s.pop_back();
}

}  // namespace nerq::dictionary
