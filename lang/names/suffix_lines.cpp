/*
 * Supports reading the "key=value" suffix lists. A line splits at its first "=", keys match
 * ignoring only ASCII case, and the first matching line wins; a separate ordering sorts whole
 * lines for the sorted lists.
 */
#include "lang/names/suffix_lines.h"

#include <algorithm>

#include "common/text/case_map.h"

namespace nerq::names {
namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool sameAscii(char a, char b) { return asciiLower(a) == asciiLower(b); }

}  // namespace

std::optional<KeyValue> splitLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyValue{line.substr(0, equals), line.substr(equals + 1)};
}

std::string_view valueOfKey(const std::vector<std::string>& lines, std::string_view key) {
    for (const std::string& line : lines) {
        const std::optional<KeyValue> kv = splitLine(line);
        if (kv && std::equal(kv->key.begin(), kv->key.end(), key.begin(), key.end(), sameAscii)) return kv->value;
    }
    return {};
}

bool keyStartsWith(std::string_view key, std::string_view prefix) {
    return key.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), key.begin(), sameAscii);
}

// Both bytes are upper-cased and compared as unsigned, so the CP1251 Cyrillic bytes sort after all
// ASCII bytes.
bool lineLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(text::cyrUpper(x)) < static_cast<unsigned char>(text::cyrUpper(y));
    });
}

}  // namespace nerq::names
