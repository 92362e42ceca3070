#include "lang/transcription/sound_spelling.h"

#include "common/text/case_map.h"

namespace nerq::transcription {

bool spelled(const TPhonem& sound, std::string_view letters) {
    return text::cyrLower(sound.letters) == letters;
}

bool spelledOneOf(const TPhonem& sound, std::string_view letters) {
    return sound.letters.size() == 1 &&
           letters.find(text::cyrLower(sound.letters[0])) != std::string_view::npos;
}

}  // namespace nerq::transcription
