#include "common/sections/section_defaults.h"

#include <algorithm>

#include "common/sections/caseless.h"
#include "common/sections/section_limits.h"
#include "common/sections/section_lines.h"
#include "common/text/case_map.h"

namespace nerq::sections {

void SectionDefaults::collect(std::string_view body) {
    lines_.clear();
    for (const std::string_view line : bodyLines(body)) {
        const auto key = lineKey(line);
        if (!key) continue;
        if (*key == "\xB0") return;
        std::string lowerKey = text::westLower(*key);  // any length: a key is never cut to fit a buffer
        lines_.push_back(Line{lowerKey, lowerKey + '=' + std::string(lineValue(line))});
    }
}

std::string SectionDefaults::missingFrom(std::string_view body) const {
    std::string added;
    if (lines_.empty()) return added;  // most files have no defaults: spare splitting each body
    std::vector<std::string_view> keys;
    for (const std::string_view line : bodyLines(body))
        if (const auto key = lineKey(line)) keys.push_back(*key);
    for (const Line& line : lines_) {
        // Case-insensitive, since the section's own keys were upper-cased when read.
        const bool present = std::any_of(keys.begin(), keys.end(),
                                         [&](std::string_view key) { return equalsCaseless(key, line.key); });
        if (!present) added.append(line.text) += '\r';
    }
    return added;
}

void SectionDefaults::addTo(std::string& body, std::size_t headerSize, const std::string& fileName) const {
    const std::string added = missingFrom(body);
    if (headerSize + 1 + body.size() + added.size() > kMaxSectionBytes) raiseDefaultsOverflow(fileName);
    body += added;
}

}  // namespace nerq::sections
