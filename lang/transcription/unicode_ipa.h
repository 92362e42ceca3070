#pragma once
// The code string as Unicode IPA in UTF-8, for a reader without the viewer's phonetic font
// (a terminal, a log). It reads the code string itself, not the font bytes of toIpa.
#include <span>
#include <string>
#include <string_view>

namespace nerq::transcription {

// What a code does in the Unicode rendering.
enum class IpaRole {
    Vowel,        // a vowel symbol; fronting signs attach to it
    Consonant,    // a consonant symbol
    Modifier,     // a sign written after the symbol before it: length, softness, tie, release
    Stress,       // a stress mark, kept before its syllable
    Boundary,     // word, phrase and reading separators, brackets
    Syllabic,     // U+0329 under the symbol that follows
    Fronting,     // U+031F under the vowel it stands next to, once per vowel
    Silent,       // writes nothing
    ControlWord,  // a rich-text control word: dropped with its letters, digits and blank
    Highlight,    // a highlight marker: dropped with the byte after it
};

struct IpaSymbol {
    std::string_view code;  // bytes of the code string; the longest match wins
    std::string_view ipa;   // UTF-8
    IpaRole role;
    std::string_view description;
};

// Every code the rendering knows. A byte that starts none of them is written as "?".
std::span<const IpaSymbol> unicodeIpaSymbols();

// Stress marks stay where the code string has them, before the syllable; " / " between two
// readings is kept, and a reading equal to an earlier one is dropped.
std::string codeToUnicodeIpa(std::string_view code);

}  // namespace nerq::transcription
