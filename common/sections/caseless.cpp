/*
 * Returns a three-way comparison of two byte strings, each byte mapped through the Western
 * upper-case rule first; when one string is a prefix of the other, the shorter sorts first, so
 * "ab" comes before "AbC".
 */
#include "common/sections/caseless.h"

#include <algorithm>

#include "common/text/case_map.h"

namespace nerq::sections {

int compareCaseless(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(text::westUpper(a[i]));
        const auto y = static_cast<unsigned char>(text::westUpper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace nerq::sections
