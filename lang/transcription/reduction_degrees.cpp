// Sound rule 1: reduction degrees.
#include <algorithm>

#include "lang/transcription/sound_rules.h"
#include "lang/transcription/sound_spelling.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool isPlainInitialVowel(Code c) {
    return c == code::kA || c == code::kE || c == code::kY || c == code::kO || c == code::kU || c == code::kI;
}

// The syllable carrying the word's main stress, else its first secondary stress; npos for none.
std::size_t stressedSyllable(const TWord& word) {
    std::size_t secondary = npos;
    for (std::size_t s = 0; s < word.syllables.size(); ++s) {
        // The first main stress wins at once, while only the first secondary stress is remembered
        // as a fallback.
        if (word.syllables[s].stressMark >= kMain) return s;
        if (word.syllables[s].stressMark == kSecondary && secondary == npos) secondary = s;
    }
    return secondary;
}

// A word with no syllables also counts as unstressed.
bool unstressed(const TWord& word) {
    return std::all_of(word.syllables.begin(), word.syllables.end(),
                       [](const TSyllable& s) { return s.stressMark == kNoStress; });
}

// A degree is only ever raised, never lowered.
void raise(TSyllable& syllable, int degree) { syllable.degree = std::max(syllable.degree, degree); }

void assignWordDegrees(TWordList& list, std::size_t w) {
    static const std::string ao = cp1251("ао"), eu = cp1251("еу");
    auto& syllables = list.words[w].syllables;
    for (TSyllable& s : syllables) s.degree = s.stressMark != kNoStress ? 3 : 1;
    for (std::size_t s = 1; s < syllables.size(); ++s) {
        const TSyllable& before = syllables[s - 1];
        // The syllable just before a stressed one gets degree 2, unless a hyphen boundary stands
        // between them.
        if (syllables[s].stressMark != kNoStress && before.stressMark == kNoStress && !before.hyphenBoundary)
            syllables[s - 1].degree = 2;
    }
    const bool boundLeft = w > 0 && list.boundJunction(w - 1);
    TSyllable& first = syllables.front();
    // An unforced first syllable that starts with one of the plain vowels gets at least 2, but
    // only when the word is not bound to the word before.
    if (!boundLeft && first.forcedDegree == 0 && isPlainInitialVowel(first.sounds.front().code))
        raise(first, 2);
    const std::size_t stressed = stressedSyllable(list.words[w]);
    // The loop runs from the syllable before the stress down to syllable 1: with the stress on 3
    // it visits 2 and then 1, and with no stress it starts at 0 and does nothing.
    for (std::size_t s = stressed == npos ? 0 : stressed; s-- > 1;) {
        TSyllable& syllable = syllables[s];
        const TPhonem& before = syllables[s - 1].sounds.back();
        if (syllable.degree == 1 && spelledOneOf(syllable.sounds.front(), ao) && spelledOneOf(before, eu))
            syllable.degree = 2;
    }
    // boundJunction(w) is tested before words[w + 1] is read, and that word's degrees are already
    // set because words are handled from last to first.
    if (unstressed(list.words[w]) && list.boundJunction(w) && list.words[w + 1].syllables.front().degree == 3)
        raise(syllables.back(), 2);
}

}  // namespace

void assignReductionDegrees(TWordList& list) {
    // The reverse order is needed so that each word sees the finished degrees of the word after
    // it.
    for (std::size_t w = list.words.size(); w-- > 0;)
        if (list.words[w].hasSounds()) assignWordDegrees(list, w);
}

}  // namespace nerq::transcription
