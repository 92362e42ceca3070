#pragma once
// How one sound is written into the code string.
#include <cstddef>
#include <string>

#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

// Appends the consonant at phrase index i, with its softness and length signs.
void writeConsonant(TWordList& list, const PhraseSounds& sounds, std::size_t i, std::string& out);

// Appends the vowel at phrase index i by its reduction degree, with the signs kVowelSigns asks
// for. The sound's code becomes the code of the form written. Returns whether the vowel was
// written bare: without signs, and outside any highlight markers.
bool writeVowel(TWordList& list, const PhraseSounds& sounds, std::size_t i, std::string& out);

// Appends the softness sign of a consonant.
void softnessSign(const TWordList& list, const TPhonem& sound, std::string& out);

}  // namespace nerq::transcription
