/*
 * Compares the letters of one sound with given letters, lowering only the sound's bytes.
 */
#include "lang/transcription/sound_spelling.h"

#include "common/text/case_map.h"

namespace nerq::transcription {

// Both the count and the kept bytes must match the length, so a sound merged beyond kKept letters
// never matches.
bool spelled(const TPhonem& sound, std::string_view letters) {
    const std::string_view own = sound.letters.kept();
    if (sound.letters.size() != letters.size() || own.size() != letters.size()) return false;
    for (std::size_t k = 0; k < letters.size(); ++k)
        if (text::cyrLower(own[k]) != letters[k]) return false;
    return true;
}

bool spelledOneOf(const TPhonem& sound, std::string_view letters) {
    return sound.letters.size() == 1 && letters.find(text::cyrLower(sound.letters.front())) != std::string_view::npos;
}

}  // namespace nerq::transcription
