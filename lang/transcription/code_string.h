#pragma once
// The phonetic code string of a finished word list: stress signs before the syllables, each
// sound in its written form, the separators between the words.
#include <string>

#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// Applies the junction rule at every bound junction, then writes the words; trailing blanks
// are removed. Writing may ask for a second reading (list.secondReading).
std::string renderCodeString(TWordList& list);

}  // namespace nerq::transcription
