/*
 * Chooses vowel letters and consonant replacements for joining Russian stems and endings, one
 * CP1251 byte at a time. Letters are compared in lower case, and the case of the input is put back
 * on the result. consonantAlternation looks a stem end up in a fixed table, with the clusters ст
 * and ск tried first. alternateStemEnd uses it to rewrite a stem in place.
 */
#include "common/text/orthography.h"

#include <array>

#include "common/text/case_map.h"
#include "common/text/cyrillic_letters.h"
#include "common/text/letter_class.h"

namespace nerq::text {
namespace {

bool isCapitalLetter(char c) { return isCyrCapital(c); }
// Expects letter in lower case and upper-cases it only when capital is set.
char sameCase(char letter, bool capital) { return capital ? cyrUpper(letter) : letter; }

// Matches lower-case bytes only, so callers lower the consonant first.
bool isHushingOrTsLower(char c) {
    return c == cyr(U'ж') || c == cyr(U'ц') || c == cyr(U'ч') || c == cyr(U'ш') || c == cyr(U'щ');
}

// ц is not in this set, so ы after ц stays ы.
bool isVelarOrHushingLower(char c) {
    return c == cyr(U'г') || c == cyr(U'ж') || c == cyr(U'к') || c == cyr(U'х') || c == cyr(U'ч') ||
           c == cyr(U'ш') || c == cyr(U'щ');
}

// replacement is copied into a std::string up to its zero terminator, so the byte after the last
// letter must stay 0.
struct Alternation {
    char consonant;
    char replacement[4];  // zero-terminated, at most three bytes
};

constexpr std::array<Alternation, 13> kAlternations = {{
    {cyr(U'б'), {cyr(U'б'), cyr(U'л'), '\'', 0}},
    {cyr(U'в'), {cyr(U'в'), cyr(U'л'), '\'', 0}},
    {cyr(U'г'), {cyr(U'ж'), 0, 0, 0}},
    {cyr(U'д'), {cyr(U'ж'), 0, 0, 0}},
    {cyr(U'з'), {cyr(U'ж'), 0, 0, 0}},
    {cyr(U'к'), {cyr(U'ч'), 0, 0, 0}},
    {cyr(U'м'), {cyr(U'м'), cyr(U'л'), '\'', 0}},
    {cyr(U'п'), {cyr(U'п'), cyr(U'л'), '\'', 0}},
    {cyr(U'с'), {cyr(U'ш'), 0, 0, 0}},
    {cyr(U'т'), {cyr(U'ч'), 0, 0, 0}},
    {cyr(U'ф'), {cyr(U'ф'), cyr(U'л'), '\'', 0}},
    {cyr(U'х'), {cyr(U'ш'), 0, 0, 0}},
    {cyr(U'ц'), {cyr(U'ч'), 0, 0, 0}},
}};

bool isClusterWithShcha(std::string_view s) {
    return s.size() == 2 && cyrLower(s[0]) == cyr(U'с') &&
           (cyrLower(s[1]) == cyr(U'т') || cyrLower(s[1]) == cyr(U'к'));
}

}  // namespace

char softenVowel(char vowel, bool yoOption) {
    if (vowel == cyr(U'о')) return yoOption ? cyr(U'ё') : cyr(U'е');
    if (vowel == cyr(U'О')) return yoOption ? cyr(U'Ё') : cyr(U'Е');
    return isHardVowel(vowel) ? softPartner(vowel) : vowel;
}

char vowelAfterConsonant(char vowel, char consonant, bool stressed) {
    const char v = cyrLower(vowel);
    const char c = cyrLower(consonant);
    const bool capital = isCapitalLetter(vowel);
    if (v == cyr(U'о') && !stressed && isHushingOrTsLower(c)) return sameCase(cyr(U'е'), capital);
    if (v == cyr(U'ы') && isVelarOrHushingLower(c)) return sameCase(cyr(U'и'), capital);
    if (v == cyr(U'ю') && isHushingOrTsLower(c)) return sameCase(cyr(U'у'), capital);
    if (v == cyr(U'я') && isHushingOrTsLower(c)) return sameCase(cyr(U'а'), capital);
    return vowel;
}

std::string consonantAlternation(std::string_view consonant) {
    const bool capital = !consonant.empty() && isCapitalLetter(consonant[0]);
    std::string out;
    if (isClusterWithShcha(consonant)) {
        out = std::string(1, cyr(U'щ'));
    } else if (consonant.size() == 1) {
        // Every key is distinct, so at most one entry matches the lowered byte.
        for (const Alternation& a : kAlternations)
            if (cyrLower(consonant[0]) == a.consonant) out = a.replacement;
    }
    if (out.empty()) return std::string(consonant);
    // The whole replacement is upper-cased when the first input byte is capital: Ст gives Щ.
    return capital ? cyrUpper(out) : out;
}

std::size_t alternateStemEnd(std::string& stem) {
    // The two-byte cluster is tried first, so мост becomes мощ and returns 2; for сад the end ад
    // has no alternation, and д→ж gives саж and returns 1.
    for (std::size_t length : {std::size_t{2}, std::size_t{1}}) {
        // A one-byte stem skips the cluster try, and an empty stem returns 0.
        if (stem.size() < length) continue;
        const std::string_view end = std::string_view(stem).substr(stem.size() - length);
        const std::string replacement = consonantAlternation(end);
        if (replacement == end) continue;
        // A three-byte replacement such as бл' lengthens the stem; the return value counts the
        // bytes replaced, not the bytes added.
        stem.replace(stem.size() - length, length, replacement);
        return length;
    }
    return 0;
}

}  // namespace nerq::text
