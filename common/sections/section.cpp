/*
 * Implements TSection's lookups by walking the body text line by line with takeLine. value matches
 * keys without regard to case through lineKey and equalsCaseless. numericValue builds on value,
 * and plusLine walks the lines the same way to find the "+" line.
 */
#include "common/sections/section.h"

#include "common/sections/caseless.h"
#include "common/sections/section_lines.h"

namespace nerq::sections {

// The first line with a matching key wins, and lines for which lineKey finds no key are skipped.
std::optional<std::string_view> TSection::value(std::string_view key) const {
    for (std::string_view rest = body_; !rest.empty();) {
        const std::string_view line = takeLine(rest);
        const auto lineKeyPart = lineKey(line);
        if (lineKeyPart && equalsCaseless(*lineKeyPart, key)) return lineValue(line);
    }
    return std::nullopt;
}

int TSection::numericValue(std::string_view key) const {
    const auto text = value(key);
    // An absent key and a value that is not a decimal number both give 0.
    return text ? decimalNumber(*text).value_or(0) : 0;
}

// start advances by each line's length plus one for its ending CR, giving a character position.
// Traced: for the body "a=1" CR "+" CR, the first line moves start to 4, and the "+" line returns
// 5.
std::size_t TSection::plusLine() const {
    std::size_t start = 0;
    for (std::string_view rest = body_; !rest.empty();) {
        const std::string_view line = takeLine(rest);
        if (line == "+") return start + 1;
        start += line.size() + 1;
    }
    return 0;
}

}  // namespace nerq::sections
