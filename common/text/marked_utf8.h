#pragma once
// Stressed Russian between the terminal and the library: dictionaries print stress as a
// combining mark after the vowel, the library writes a control word before it.
//   U+0301 combining acute      <->  "\acu "
//   U+0300 combining grave      <->  "\gra "
//   U+0307 combining dot above  <->  "\dot "   (secondary stress; the dot names the mark)
// Decomposed ё (е + U+0308) and й (и + U+0306) are composed on the way in.
#include <string>
#include <string_view>

namespace nerq::text {

// UTF-8 to CP1251 with marks; characters CP1251 lacks become '?'. Written marks already in the
// input ("\acu ") pass through unchanged.
std::string markedFromUtf8(std::string_view utf8);

// CP1251 with written marks (or their one-byte codes 0x19, 0x1A, 0x1C) to UTF-8 with combining
// marks after the marked letter. A mark with no letter after it stays in its written form.
std::string markedToUtf8(std::string_view cp1251);

}  // namespace nerq::text
