/*
 * Derives the composition pattern of a headword from its compound type letter and its word count.
 * Each type maps either to a fixed pattern or to a run of numbered components whose kind letters
 * depend on position, with the word count clamped to a range set per type. renderComposition
 * prefers a stored SC and gives nothing for entries of type kNoCompound.
 */
#include "lang/dictionary/article_composition.h"

#include <algorithm>

#include "common/text/words.h"

namespace nerq::dictionary {
namespace {

// "&<kinds[0]>1 &<kinds[1]>2 ...": one component per word.
std::string components(std::size_t words, const auto& kindOf) {
    std::string out;
    // An empty kind leaves only the number: three words of type L give "&W1 &W2 &3".
    for (std::size_t i = 1; i <= words; ++i) out += (i > 1 ? " &" : "&") + kindOf(i) + std::to_string(i);
    return out;
}

}  // namespace

std::string compositionPattern(char compoundType, std::string_view headword) {
    // At least one word, so an empty headword counts as a single word.
    const std::size_t words = std::max<std::size_t>(text::wordCount(headword), 1);
    const bool hyphen = headword.find('-') != std::string_view::npos;
    switch (compoundType) {
    case '0': case '4': case 'D': case 'G': case 'I': case 'P': return "&S1 &R";
    case '1': return "&1\\~/ &2";
    case '2': case 'R': return hyphen ? "&1-&2" : "&1&2";
    // The last clamped component is S and all earlier ones are A: seven words clamp to five,
    // giving "&A1 &A2 &A3 &A4 &S5".
    case 'A': return components(std::clamp<std::size_t>(words, 2, 5), [words](std::size_t i) {
                  return i == std::clamp<std::size_t>(words, 2, 5) ? std::string("S") : std::string("A");
              });
    case 'B': return "&S1-&I2";
    case 'C': return words >= 3 ? "&1 &2 &3" : "&1 &2";
    case 'L': {
        const std::size_t n = std::clamp<std::size_t>(words, 2, 6);
        return components(n, [n](std::size_t i) { return i < n ? std::string("W") : std::string(); });
    }
    case 'E': case 'X':
        return components(std::clamp<std::size_t>(words, 2, 6), [](std::size_t i) { return i > 1 ? std::string("W") : std::string(); });
    case 'F':
        // Kinds F, V and C in that order; clamping to 3 keeps the index into the three-letter
        // string in range.
        return components(std::clamp<std::size_t>(words, 1, 3), [](std::size_t i) { return std::string(1, "FVC"[i - 1]); });
    case 'K': return "*";
    case 'M': return "&A1 &S2";
    case 'N': case 'O':
        return components(std::clamp<std::size_t>(words, 2, 5), [](std::size_t i) { return i == 1 ? std::string("S") : std::string("A"); });
    case 'T': return "&I1 &A2";
    case 'V': {
        // the last word first: "&2 &3 &1"
        const std::size_t n = std::clamp<std::size_t>(words, 1, 4);
        std::string out;
        // The numbers 2..n, each followed by a space, then 1: three words give "&2 &3 &1", and one
        // word gives only "&1".
        for (std::size_t i = 2; i <= n; ++i) out += "&" + std::to_string(i) + " ";
        return out + "&1";
    }
    case 'Z': return "&1 &W2 \\t(&gA2)\\b &3";
    default: return hyphen ? "&S1-&S2" : "&S1&S2";
    }
}

std::string renderComposition(const TJwlSection& entry) {
    const std::string stored = entry.raw("SC");
    if (!stored.empty()) return stored;
    if (entry.compoundType() == kNoCompound) return {};
    return compositionPattern(entry.compoundType(), entry.headword());
}

}  // namespace nerq::dictionary
