#pragma once
// Syllables and sounds of each word from its prepared text: stress marks, long and syllabic
// signs, degree digits and highlight markers are read into the syllables and sounds they
// belong to, and every sound gets its code from the letter table.
#include <string_view>

#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// The syllables of one prepared text.
std::vector<TSyllable> buildSyllables(std::string_view text);

// Builds the syllables of every word; a word without any sound (only marks) is dropped.
void buildSyllables(TWordList& list);

}  // namespace nerq::transcription
