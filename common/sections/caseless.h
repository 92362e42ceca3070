#pragma once
// The case-insensitive order of section names and keys: bytes compared after the Western
// upper-case rule, so the order never depends on a locale.
#include <string_view>

namespace nerq::sections {

// Negative, 0 or positive as a sorts before, with or after b.
int compareCaseless(std::string_view a, std::string_view b);
inline bool equalsCaseless(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareCaseless(a, b) == 0;
}

struct CaselessLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return compareCaseless(a, b) < 0; }
};

}  // namespace nerq::sections
