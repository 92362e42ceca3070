#pragma once
// Exercise files mix Russian (CP1251) and German (CP1252) in one 8-bit text. Where text comes
// from or goes to UTF-8 (a terminal, a test's source), Cyrillic letters take their CP1251 bytes
// and every other character its CP1252 byte.
#include <string>
#include <string_view>

namespace nerq::player {

// Characters neither code page has become '?'.
std::string courseBytesFromUtf8(std::string_view utf8);

}  // namespace nerq::player
