#pragma once
// Keys between the terminal (UTF-8, stress as a combining acute) and the index files (8-bit
// text in the entry's charset, stress as "\acu ").
#include <string>
#include <string_view>

namespace nerq::speech {

// Charset 204 goes to CP1251 with written marks, any other to CP1252.
std::string keyFromUtf8(std::string_view utf8, int charset);
std::string keyToUtf8(std::string_view key, int charset);

}  // namespace nerq::speech
