#pragma once
// How one sound is written into the code string.
#include <cstddef>
#include <string>

#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

struct SoundForm {
    std::string text;
    bool bare = false;  // written without signs and highlight markers
};

// The consonant at phrase index i, with its softness and length signs.
std::string writeConsonant(TWordList& list, const PhraseSounds& sounds, std::size_t i);

// The vowel at phrase index i by its reduction degree, with the signs kVowelSigns asks for. The
// sound's code becomes the code of the form written.
SoundForm writeVowel(TWordList& list, const PhraseSounds& sounds, std::size_t i);

// The softness sign of a consonant.
std::string softnessSign(const TWordList& list, const TPhonem& sound);

}  // namespace nerq::transcription
