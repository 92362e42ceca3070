#pragma once
// Letter positions and words of CP1251 text that may hold control words such as the marks
// "\acu ". Positions are 1-based; 0 means none. Every function accepts any position and any bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nerq::text {

// First byte at or after p that is '#', '\'', 'j', 'v', Ё, ё or in 0xC0..0xFF; 0 when none.
// p = 0 counts as 1.
std::size_t firstLetter(std::string_view s, std::size_t p = 1);

// Last byte at or before p that is '\'', 'j', Ё, ё or in 0xC0..0xFF; 0 when none.
// p beyond the end counts as the last position.
std::size_t lastLetter(std::string_view s, std::size_t p);
inline std::size_t lastLetter(std::string_view s) { return lastLetter(s, s.size()); }

// True when the byte at p is a blank that separates words. A blank that ends a control word is
// no separator: scanning backwards from it over lower-case ASCII letters, digits and hyphens
// reaches a backslash after at least one letter. False when the byte at p is no blank.
bool isWordSeparator(std::string_view s, std::size_t p);

// Words are separated by blanks that pass the separator test (runs count once) and, with
// hyphenSeparates, by hyphens. A hyphen at position 1 is skipped. A control word and its blank
// belong to the word they precede.
std::size_t wordCount(std::string_view s, bool hyphenSeparates = false);

// Word n (1-based) cut out by the rules of wordCount; empty when there are fewer words.
std::string nthWord(std::string_view s, std::size_t n, bool hyphenSeparates = false);

// Bit i (i = 1..8) is set when word i begins with a capital (A..Z, А..Я, Ё); control words at
// the start of a word are passed over. Bit 0 and bits 9..31 stay clear.
std::uint32_t capitalPattern(std::string_view s);

// When s begins with a backslash and has at least 6 bytes, the byte at position 6 (the letter
// after a 5-byte mark) is lower-cased; otherwise the first byte is lower-cased when it is a
// Cyrillic capital.
void lowerFirstLetter(std::string& s);

// Upper-cases the byte found by firstLetter(s, 1).
void upperFirstLetter(std::string& s);

}  // namespace nerq::text
