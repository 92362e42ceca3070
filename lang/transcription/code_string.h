#pragma once
// The phonetic code string of a finished word list: stress signs before the syllables, each
// sound in its written form, the separators between the words.
#include <string>

#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

// Applies the junction rule at every bound junction, then writes the words of the list `sounds`
// views; trailing blanks are removed. Writing may ask for a second reading (list.secondReading).
std::string renderCodeString(PhraseSounds& sounds);

}  // namespace nerq::transcription
