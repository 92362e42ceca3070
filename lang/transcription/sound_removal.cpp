/*
 * Two helpers over the phrase indices of a PhraseSounds view. eraseMarkedSounds compacts each
 * syllable's sounds, drops emptied syllables and rebuilds the view, since every later index
 * shifts. endsWordInitialPrefix lowers and joins the letters from a word's first sound up to a
 * given one and compares them with the prefixes.
 */
#include "lang/transcription/sound_removal.h"

#include <algorithm>
#include <string>

#include "common/text/case_map.h"

namespace nerq::transcription {

void eraseMarkedSounds(PhraseSounds& view, const SoundMarks& marked) {
    // With no mark set, nothing moves and the view is not rebuilt.
    if (std::find(marked.begin(), marked.end(), 1) == marked.end()) return;
    TWordList& list = view.list();
    // Counts sounds across every syllable of every word in order, in step with the marks.
    std::size_t index = 0;
    for (TWord& word : list.words) {
        for (TSyllable& syllable : word.syllables) {
            // Compacted in place: the kept sounds move forward, nothing is allocated.
            auto& sounds = syllable.sounds;
            std::size_t kept = 0;
            for (std::size_t k = 0; k < sounds.size(); ++k, ++index) {
                // Sounds past the end of the marks are kept.
                if (index < marked.size() && marked[index]) continue;
                if (kept != k) sounds[kept] = std::move(sounds[k]);
                ++kept;
            }
            sounds.erase(sounds.begin() + std::ptrdiff_t(kept), sounds.end());
        }
        std::erase_if(word.syllables, [](const TSyllable& s) { return s.sounds.empty(); });
    }
    view.rebuild(list);
}

bool endsWordInitialPrefix(const PhraseSounds& sounds, std::size_t i,
                           std::initializer_list<std::string_view> prefixes) {
    std::size_t longest = 0;
    for (std::string_view prefix : prefixes) longest = std::max(longest, prefix.size());
    // Letters beyond the longest prefix can match none: stop there instead of reading on.
    std::string letters;
    for (std::size_t k = sounds.firstOfWord(sounds.wordIndex(i)); k <= i; ++k) {
        const SoundLetters& spelled = sounds.sound(k).letters;
        // Uses full counts, not kept bytes. With prefixes of at most three letters, a fourth
        // letter ends the search at once with false.
        if (letters.size() + spelled.size() > longest) return false;
        for (const char c : spelled.kept()) letters += text::cyrLower(c);
    }
    // Equality, not a start: sound i must end exactly where a prefix ends.
    for (std::string_view prefix : prefixes)
        if (letters == prefix) return true;
    return false;
}

}  // namespace nerq::transcription
