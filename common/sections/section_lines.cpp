/*
 * Splits CR-ended body text into lines and takes value lines apart. The results are views into the
 * given text, which must outlive them.
 */
#include "common/sections/section_lines.h"

#include <algorithm>
#include <limits>

#include "common/env/decimal_text.h"

namespace nerq::sections {

std::vector<std::string_view> bodyLines(std::string_view body) {
    std::vector<std::string_view> lines;
    while (!body.empty()) lines.push_back(takeLine(body));
    return lines;
}

std::string_view takeLine(std::string_view& rest) {
    // find gives npos when no CR remains, and min turns that into the size, so the whole rest is
    // the line; "A=1" gives "A=1" and leaves rest empty.
    const std::size_t end = std::min(rest.find('\r'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return line;
}

std::optional<std::string_view> lineKey(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return line.substr(0, equals);
}

std::string_view lineValue(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

void upperAscii(std::string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        if (s[i] >= 'a' && s[i] <= 'z') s[i] = char(s[i] - 'a' + 'A');
}

std::optional<int> decimalNumber(std::string_view text) {
    const auto number = env::parseDecimal(text);
    // Numbers outside int's range give nothing, so they are never narrowed.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

}  // namespace nerq::sections
