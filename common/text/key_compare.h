#pragma once
// The multi-level comparison of keys and names that may mix German (CP1252) and Russian (CP1251)
// text with mark control words. Base letters decide first; ё, marks, punctuation and case only
// when everything coarser is equal, so all written forms of a word sort together and a look-up
// can ask for first-level equality. Results are -1, 0 or 1.
//
// Keys are 8-bit strings; the end of the view ends a key like NUL does. A key is read in the
// character set given for it (kCyrillicCharset, kWesternCharset) until "\cchs<n>" switches it.
#include <string_view>

#include "common/text/key_charset.h"

namespace nerq::text {

namespace key_option {
inline constexpr unsigned kNoCaseLevel = 0x01;   // omit the case level
inline constexpr unsigned kPrimaryOnly = 0x20;   // equal base letters mean equal
inline constexpr unsigned kGlossEndsKey = 0x40;  // a blank before "(" ends the key
inline constexpr unsigned kGraveAsAcute = 0x80;  // at the mark level \gra counts as \acu
inline constexpr unsigned kReverse = 0x200;      // compare the keys read back to front
}  // namespace key_option

int compareKeys(std::string_view a, std::string_view b, int charsetA, unsigned options,
                int charsetB);

// The first level alone. With the parenthesis rule a key that ends in a parenthesised part sorts
// after the same key without it, and two such parts are compared with each other.
int comparePrimary(std::string_view a, std::string_view b, int charsetA, bool withParenthesisRule,
                   int charsetB);

// compareKeys on both keys rewritten back to front (see reverseKey).
int compareReverse(std::string_view a, std::string_view b, int charsetA, unsigned options,
                   int charsetB);

}  // namespace nerq::text
