/*
 * Rewrites the word list between building sounds and running the sound rules. Three passes work on
 * TWordList directly: vowel codes inside syllables, clearing the main stress of the word a
 * stressed bound word leans on, and first-syllable stress for free words still unstressed under
 * kAutoStress. backInitialI goes through PhraseSounds instead, whose phrase indices give the last
 * sound of one word and the first of the next across a junction.
 */
#include "lang/transcription/sound_passes.h"

#include <algorithm>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_spelling.h"
#include "lang/transcription/word_creation.h"

namespace nerq::transcription {
namespace {

bool isHushingForI(Code c) { return c == code::kZh || c == code::kSh || c == code::kTs; }

// Consonants that are always soft: the sound rules make them soft, so they are never hard here.
bool isAlwaysSoft(Code c) {
    return c == code::kJ || c == code::kGlide || c == code::kShLong || c == code::kShch ||
           c == code::kCh || c == code::kTch || c == code::kZhLong;
}

// а → я and у → ю after щ or ч.
void frontAfterHushing(const TPhonem& left, TPhonem& right) {
    if (left.code != code::kShch && left.code != code::kCh) return;
    if (right.code == code::kA) right.code = code::kYa;
    else if (right.code == code::kU) right.code = code::kYu;
}

// Needs a consonant that can be soft, followed by a soft-series vowel. The vowel takes its hard
// partner and both sounds are marked soft, so the softness lives in the softness fields rather
// than in the vowel code. kI stays, or becomes kY after the consonants isHushingForI accepts.
void hardenAfterConsonant(TPhonem& left, TPhonem& right) {
    if (!isPalatalizable(left.code) || !isVowelCode(right.code) || !isSoftSeries(right.code)) return;
    if (right.code != code::kI) right.code = hardPartner(right.code);
    else if (isHushingForI(left.code)) right.code = code::kY;
    left.softness = kSoft;
    right.softness = kSoft;
}

bool hasMainStress(const TWord& word) {
    return std::any_of(word.syllables.begin(), word.syllables.end(),
                       [](const TSyllable& s) { return s.stressMark >= kMain; });
}

bool hasAnyStress(const TWord& word) {
    return std::any_of(word.syllables.begin(), word.syllables.end(),
                       [](const TSyllable& s) { return s.stressMark != kNoStress; });
}

bool isTight(const std::string& separator) {
    return separator.empty() || separator == kTightJunction || separator.starts_with('H');
}

bool isConjunctionI(const TWord& word) {
    static const std::string i = cp1251("и");
    return word.syllables.size() == 1 && word.syllables[0].sounds.size() == 1 &&
           spelled(word.syllables[0].sounds[0], i);
}

}  // namespace

void adjustVowelsAfterConsonants(TWordList& list) {
    for (TWord& word : list.words) {
        for (TSyllable& syllable : word.syllables) {
            auto& sounds = syllable.sounds;
            // Starting at 1 pairs neighbours inside one syllable only. frontAfterHushing goes
            // first, so hardenAfterConsonant sees the я/ю it made.
            for (std::size_t k = 1; k < sounds.size(); ++k) {
                frontAfterHushing(sounds[k - 1], sounds[k]);
                hardenAfterConsonant(sounds[k - 1], sounds[k]);
            }
        }
    }
}

void shiftStressToProclitics(TWordList& list) {
    auto& words = list.words;
    for (std::size_t w = 0; w + 1 < words.size(); ++w) {
        if (!words[w].boundToNext()) continue;
        // The а/у rule is applied across the junction for every bound word, stressed or not.
        frontAfterHushing(words[w].syllables.back().sounds.back(), words[w + 1].syllables[0].sounds[0]);
        if (!hasMainStress(words[w])) continue;
        // Only marks at or above kMain are cleared in the next word; lower marks stay.
        for (TSyllable& syllable : words[w + 1].syllables)
            if (syllable.stressMark >= kMain) syllable.stressMark = kNoStress;
    }
}

void stressUnstressedWords(TWordList& list) {
    if (!list.option(kAutoStress)) return;
    auto& words = list.words;
    for (std::size_t w = 0; w < words.size(); ++w) {
        TWord& word = words[w];
        const bool separated = !word.separator.empty() || w + 1 == words.size();
        // A word whose stress went to its proclitic keeps none.
        const bool lostStress = w > 0 && words[w - 1].boundToNext() && hasMainStress(words[w - 1]);
        // Skips a bound word, a word after a stressed bound word, a word with no separator that is
        // not last, and a word already marked in any way.
        if (word.binding != 0 || lostStress || !separated || hasAnyStress(word)) continue;
        // Asked last: it reads every sound of the word.
        const bool hasVowel =
            std::any_of(word.syllables.begin(), word.syllables.end(), [](const TSyllable& s) {
                return std::any_of(s.sounds.begin(), s.sounds.end(),
                                   [](const TPhonem& p) { return p.vowel; });
            });
        // A word of consonants only stays unstressed.
        if (hasVowel) word.syllables[0].stressMark = kMain;
    }
}

void backInitialI(PhraseSounds& sounds) {
    const TWordList& list = sounds.list();
    for (std::size_t w = 0; w + 1 < list.words.size(); ++w) {
        // Applies only across an empty separator, kTightJunction or one starting with 'H', and
        // never when the next word is the conjunction и alone.
        if (!isTight(list.words[w].separator) || isConjunctionI(list.words[w + 1])) continue;
        const std::size_t first = sounds.firstOfWord(w + 1);
        const std::size_t last = sounds.lastOfWord(w);
        // npos when either word has no sound in the view.
        if (first == PhraseSounds::npos || last == PhraseSounds::npos) continue;
        TPhonem& initial = sounds.sound(first);
        if (initial.code != code::kI) continue;
        const TPhonem& before = sounds.sound(last);
        const Code beforeSign = sounds.codeAt(sounds.previousInWord(last));
        const bool hushingSign =
            before.code == code::kSoftSign && (beforeSign == code::kZh || beforeSign == code::kSh);
        const bool hard =
            isPalatalizable(before.code) && before.softness == kHard && !isAlwaysSoft(before.code);
        // Back reading follows ж, ш or ц, a soft sign after ж or ш, or a hard consonant that can
        // be soft, leaving out the ones isAlwaysSoft counts as soft whatever their softness field
        // says.
        if (isHushingForI(before.code) || hushingSign || hard) initial.code = code::kYBack;
    }
}

}  // namespace nerq::transcription
