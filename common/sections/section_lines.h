#pragma once
// The lines of a section body (each ended by CR) and the parts of a value line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::sections {

// The body's lines without their CR; a last line without CR counts too, an empty body has none.
std::vector<std::string_view> bodyLines(std::string_view body);
// The first of those lines; rest moves on past it and its CR. For a look-up that stops early.
std::string_view takeLine(std::string_view& rest);

// The text before the first "=", nothing for a line without one.
std::optional<std::string_view> lineKey(std::string_view line);
// The text after the first "=" (empty for a line without one).
std::string_view lineValue(std::string_view line);

// a..z to A..Z in s[from, to), every other byte unchanged.
void upperAscii(std::string& s, std::size_t from, std::size_t to);

// A decimal number in 32 bits, blanks around it allowed; nothing for any other text.
std::optional<int> decimalNumber(std::string_view text);

}  // namespace nerq::sections
