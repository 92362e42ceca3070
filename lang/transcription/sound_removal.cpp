#include "lang/transcription/sound_removal.h"

#include <string>

#include "common/text/case_map.h"

namespace nerq::transcription {

void eraseMarkedSounds(TWordList& list, const std::vector<bool>& marked) {
    std::size_t index = 0;
    for (TWord& word : list.words) {
        for (TSyllable& syllable : word.syllables) {
            std::vector<TPhonem> kept;
            kept.reserve(syllable.sounds.size());
            for (TPhonem& sound : syllable.sounds) {
                if (index >= marked.size() || !marked[index]) kept.push_back(std::move(sound));
                ++index;
            }
            syllable.sounds = std::move(kept);
        }
        std::erase_if(word.syllables, [](const TSyllable& s) { return s.sounds.empty(); });
    }
}

bool endsWordInitialPrefix(const PhraseSounds& sounds, std::size_t i,
                           std::initializer_list<std::string_view> prefixes) {
    const std::size_t first = sounds.firstOfWord(sounds.wordIndex(i));
    std::string letters;
    for (std::size_t k = first; k <= i && letters.size() < 8; ++k) letters += sounds.sound(k).letters;
    letters = text::cyrLower(letters);
    for (std::string_view prefix : prefixes)
        if (letters == prefix) return true;
    return false;
}

}  // namespace nerq::transcription
