#pragma once
// The character sets the special-character table offers: each item names the code page its
// bytes 32..255 are read in and the desktop font they are drawn with.
#include <optional>
#include <span>
#include <string_view>

namespace nerq::keyboard {

// UnicodeIpa: ASCII below 0x80, then the IPA letters U+0250..U+02AF and the modifier letters
// U+02B0..U+02CF, so that the phonetic signs fit the 8-bit grid like the other sets.
// SymbolFont, WingdingsFont, SilIpaFont: the byte codes of three sign fonts (symbol_font_tables.h).
enum class CharsetPage {
    Western1252, Cyrillic1251, CentralEuropean1250, Dos437, UnicodeIpa, SymbolFont, WingdingsFont, SilIpaFont
};

struct SpecialCharset {
    std::string_view item;        // the choice as the list shows it (UTF-8)
    std::string_view fontFamily;  // fontconfig family, with fallbacks after commas
    CharsetPage page;
};

inline constexpr int kFirstTableChar = 32;
inline constexpr int kLastTableChar = 255;

std::span<const SpecialCharset> specialCharsets();
// The choice named `item`, or nothing.
std::optional<SpecialCharset> findSpecialCharset(std::string_view item);
inline constexpr std::string_view kDefaultCharsetItem = "Normal";

// The character that byte `code` stands for in `page`; 0 where a sign font has none.
char32_t charsetCharacter(CharsetPage page, unsigned char code);

}  // namespace nerq::keyboard
