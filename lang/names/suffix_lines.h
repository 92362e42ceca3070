#pragma once
// Look-ups in the three suffix lists, each a list of "key=value" lines: the descriptions of the
// suffix characters, the ending chains of the suffix codes and the usage notes of the codes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::names {

struct SuffixLines {
    const std::vector<std::string>& descriptions;  // one suffix character, "=", a German description
    const std::vector<std::string>& chains;        // a suffix code, "=", its ending chain (sorted)
    const std::vector<std::string>& notes;         // a suffix code, "=", a usage note (sorted)
};

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// The key before the first "=" and the value after it; std::nullopt for a line without "=".
std::optional<KeyValue> splitLine(std::string_view line);

// The value of the first line whose key equals `key` ignoring the case of ASCII letters; empty
// when there is none. It points into the lines.
std::string_view valueOfKey(const std::vector<std::string>& lines, std::string_view key);

// Whether `key` begins with `prefix`, ignoring the case of ASCII letters.
bool keyStartsWith(std::string_view key, std::string_view prefix);

// Whole lines in case-insensitive order (ASCII and Cyrillic letters), for the sorted lists.
bool lineLess(const std::string& a, const std::string& b);

}  // namespace nerq::names
