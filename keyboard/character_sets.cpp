/*
 * Lists the nine choices of the special-character table, each with its font family and code page,
 * and maps a byte of a page to its Unicode character. charsetCharacter uses text::toUnicode for
 * 1252 and 1251, tables of the high half for 1250 and DOS 437, a fixed offset for the IPA page,
 * and tables indexed by the whole byte for the three sign fonts.
 */
#include "keyboard/character_sets.h"

#include <array>

#include "common/text/codepage.h"
#include "keyboard/code_page_tables.h"
#include "keyboard/symbol_font_tables.h"

namespace nerq::keyboard {
namespace {

// Symbola draws every pictograph and sign of the symbol and picture fonts, Doulos SIL every
// sign of the phonetic one (Debian's fonts-symbola and fonts-sil-doulos).
constexpr std::array<SpecialCharset, 9> kCharsets{{
    {"ASCII (DOS)", "DejaVu Sans Mono", CharsetPage::Dos437},
    {"Fraktur", "UnifrakturMaguntia,DejaVu Serif", CharsetPage::Western1252},
    {"IPAa", "DejaVu Sans", CharsetPage::UnicodeIpa},
    {"IPA (Sil)", "Doulos SIL", CharsetPage::SilIpaFont},
    {"Kyrillisch", "DejaVu Sans", CharsetPage::Cyrillic1251},
    {"Mitteleuropa", "DejaVu Sans", CharsetPage::CentralEuropean1250},
    {"Normal", "DejaVu Sans", CharsetPage::Western1252},
    {"Symbol", "Symbola", CharsetPage::SymbolFont},
    {"Wingdings", "Symbola", CharsetPage::WingdingsFont},
}};

}  // namespace

std::span<const SpecialCharset> specialCharsets() { return kCharsets; }

// Returns a copy of the first entry whose item matches byte for byte, so the match is
// case-sensitive.
std::optional<SpecialCharset> findSpecialCharset(std::string_view item) {
    for (const SpecialCharset& charset : kCharsets)
        if (charset.item == item) return charset;
    return std::nullopt;
}

char32_t charsetCharacter(CharsetPage page, unsigned char code) {
    switch (page) {
        case CharsetPage::Western1252: return text::toUnicode(code, text::CodePage::Western1252);
        case CharsetPage::Cyrillic1251: return text::toUnicode(code, text::CodePage::Cyrillic1251);
        case CharsetPage::CentralEuropean1250: return code < 0x80 ? code : centralEuropean1250High()[code - 0x80];
        case CharsetPage::Dos437: return code < 0x80 ? code : dos437High()[code - 0x80];
        // For example, 0x80 gives U+0250 and 0xFF gives U+02CF, the last of the 128 high codes.
        case CharsetPage::UnicodeIpa: return code < 0x80 ? code : char32_t(0x0250 + (code - 0x80));
        case CharsetPage::SymbolFont: return symbolFontTable()[code];
        case CharsetPage::WingdingsFont: return wingdingsFontTable()[code];
        case CharsetPage::SilIpaFont: return silIpaFontTable()[code];
    }
    return code;
}

}  // namespace nerq::keyboard
