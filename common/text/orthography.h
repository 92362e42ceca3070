#pragma once
// Two spelling rules of Russian used when stems and endings are joined, and the consonant
// alternation of stem ends (CP1251).
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::text {

// A hard-series vowel becomes its soft partner (а→я, э→е, ы→и, у→ю and capitals); о/О become ё/Ё
// with yoOption and е/Е without. Every other byte is returned unchanged.
char softenVowel(char vowel, bool yoOption = false);

// The vowel letter written after consonant c (both compared in lower case; the vowel keeps its
// case): о → е after ж ц ч ш щ unless stressed; ы → и after г ж к х ч ш щ; ю → у and я → а after
// ж ц ч ш щ. Every other vowel is returned unchanged.
char vowelAfterConsonant(char vowel, char consonant, bool stressed = false);

// The replacement of a stem-final consonant or cluster: б→бл', в→вл', г→ж, д→ж, з→ж, к→ч, м→мл',
// п→пл', с→ш, ст→щ, ск→щ, т→ч, ф→фл', х→ш, ц→ч; the apostrophe marks softness. Compared in lower
// case; a capital first letter gives an upper-case replacement. Anything else comes back
// unchanged.
std::string consonantAlternation(std::string_view consonant);

// Replaces the end of a stem by its alternation: a final ст or ск, else the final letter.
// Returns the number of bytes replaced, 0 when the stem's end has no alternation.
std::size_t alternateStemEnd(std::string& stem);

}  // namespace nerq::text
