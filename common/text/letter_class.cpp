/*
 * Builds a 256-entry table of class flags for CP1251 bytes at compile time and answers letter
 * tests from it or from byte ranges. Cyrillic letters fill 0xC0..0xFF, with capitals below 0xE0
 * and small letters from 0xE0. Ё and ё sit outside that block and are tested separately. Western
 * letters are tested by CP1252 ranges.
 */
#include "common/text/letter_class.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "common/text/cyrillic_letters.h"

namespace nerq::text {
namespace {

using namespace detail;

// The classes are written as CP1251 bytes of the letters: (capital, small) offsets from А/а.
constexpr int idx(char32_t cyr) { return int(cyr - U'а'); }

// Sets the flag on both cases of each letter. Letters must be small а..я or ё. ё lies outside the
// block and is special-cased; any other letter maps by its offset from а, e.g. в at offset 2 marks
// 0xE2 and 0xC2.
constexpr void markBoth(LetterClasses& t, std::u32string_view letters, std::uint16_t flag) {
    for (char32_t l : letters) {
        if (l == U'ё') {
            t[cp1251::kYoSmall] |= flag;
            t[cp1251::kYoCapital] |= flag;
        } else {
            t[cp1251::kFirstSmall + idx(l)] |= flag;
            t[cp1251::kFirstCapital + idx(l)] |= flag;
        }
    }
}

constexpr LetterClasses makeTable() {
    LetterClasses t{};
    markBoth(t, U"ёаеиоуыэюя", kVowel);
    markBoth(t, U"ъь", kSignLetter);
    // Velars are marked only in the small form, so isVelar is false for Г К Х.
    for (char32_t l : std::u32string_view(U"гкх")) t[cp1251::kFirstSmall + idx(l)] |= kVelar;
    markBoth(t, U"мнлрй", kSonorant);
    markBoth(t, U"пткбдгвфсзшжщхчц", kObstruent);
    markBoth(t, U"ёеиюя", kIotated);
    markBoth(t, U"аиоуыэ", kPlainOrI);
    markBoth(t, U"аоуыэ", kHard);
    markBoth(t, U"жцчшщ", kHushing);
    return t;
}

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

}  // namespace

namespace detail {
constexpr LetterClasses kLetterClasses = makeTable();
}  // namespace detail

bool isCyrLetter(char c) {
    const unsigned char b = byteOf(c);
    return b >= cp1251::kFirstCapital || b == cp1251::kYoCapital || b == cp1251::kYoSmall;
}

bool isCyrCapital(char c) {
    const unsigned char b = byteOf(c);
    return (b >= cp1251::kFirstCapital && b < cp1251::kFirstSmall) || b == cp1251::kYoCapital;
}

bool isCapital(char c) { return (c >= 'A' && c <= 'Z') || isCyrCapital(c); }
// Any Cyrillic letter that is no vowel counts, Ъ Ь ъ ь included; isConsonantProper then takes the
// signs away.
bool isConsonant(char c) { return isCyrLetter(c) && !isVowel(c); }
bool isConsonantProper(char c) { return isConsonant(c) && !has(c, kSignLetter); }

bool isWesternLetter(char c) {
    const unsigned char b = byteOf(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0) return true;
    switch (b) {
        case 0x8A: case 0x9A: case 0x8C: case 0x9C: case 0x8E: case 0x9E: case 0x9F: return true;
        default: return false;
    }
}

// A linear search over ten pairs. The map runs one way only, so a soft vowel such as я comes back
// unchanged and is not mapped to а.
char softPartner(char c) {
    struct Pair {
        char hard, soft;
    };
    static constexpr Pair kPairs[] = {
        {cyr(U'а'), cyr(U'я')}, {cyr(U'э'), cyr(U'е')}, {cyr(U'ы'), cyr(U'и')}, {cyr(U'о'), cyr(U'ё')},
        {cyr(U'у'), cyr(U'ю')}, {cyr(U'А'), cyr(U'Я')}, {cyr(U'Э'), cyr(U'Е')}, {cyr(U'Ы'), cyr(U'И')},
        {cyr(U'О'), cyr(U'Ё')}, {cyr(U'У'), cyr(U'Ю')},
    };
    for (const Pair& pair : kPairs)
        if (c == pair.hard) return pair.soft;
    return c;
}

}  // namespace nerq::text
