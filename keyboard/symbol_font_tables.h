#pragma once
// The three 8-bit sign fonts of the special-character table as Unicode: what each byte code
// 32..255 of the font draws. A code the font leaves empty (and every code below 32) is 0.
#include <array>

namespace nerq::keyboard {

using SignFontTable = std::array<char32_t, 256>;

// The Greek letters and mathematical signs of the classic symbol font.
const SignFontTable& symbolFontTable();
// The pictographs of the classic picture font, as the nearest plain Unicode symbols.
const SignFontTable& wingdingsFontTable();
// The phonetic fonts of the 1993 IPA encoding: IPA letters, modifier letters and combining
// diacritics (each combining mark is typed after the letter it belongs to).
const SignFontTable& silIpaFontTable();

}  // namespace nerq::keyboard
