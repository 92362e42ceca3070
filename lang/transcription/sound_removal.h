#pragma once
// Helpers of the sound rules that merge sounds or look at a word's first letters.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

// Removes the sounds whose phrase index in `sounds` is marked (clearedMarks), in one pass; a
// syllable left without sounds goes with them. The view is rebuilt when anything went.
void eraseMarkedSounds(PhraseSounds& sounds, const SoundMarks& marked);

// The letters from the start of the word of sound i up to sound i spell one of the prefixes
// (CP1251, lower case).
bool endsWordInitialPrefix(const PhraseSounds& sounds, std::size_t i,
                           std::initializer_list<std::string_view> prefixes);

}  // namespace nerq::transcription
