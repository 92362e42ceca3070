#pragma once
// Blanks around a piece of page text, which the page writers put there for legibility only.
#include <string>
#include <string_view>

namespace nerq::viewer {

inline std::string trimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace nerq::viewer
