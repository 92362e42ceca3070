#pragma once
// Case mappings of the two code pages. All byte-wise; bytes without a partner stay as they are.
#include <string>
#include <string_view>

namespace nerq::text {

// CP1251: a..z, а..я (0xE0..0xFF), ё (0xB8) and their capitals.
char cyrUpper(char c);
char cyrLower(char c);
std::string cyrUpper(std::string_view s);
std::string cyrLower(std::string_view s);
// Upper case with Ё and ё both mapped to Е: byte order of the ё-blind comparisons.
std::string cyrUpperFoldYo(std::string_view s);
// Only Ё → 0xC6 and ё → 0xE6 (the codes of Ж/ж): byte order that puts ё right after е.
std::string cyrYoAsZhe(std::string_view s);

// CP1252: a..z, 0xE0..0xFE, š œ ž ÿ and their capitals; ß has no capital.
char westUpper(char c);
char westLower(char c);
std::string westUpper(std::string_view s);
std::string westLower(std::string_view s);

}  // namespace nerq::text
