#pragma once
// Tests on the letters a sound is spelled with (the rules ask for "a sound spelled с" as well
// as for a code). Letters are compared in lower case.
#include <string_view>

#include "lang/transcription/word_model.h"

namespace nerq::transcription {

// The sound is spelled with exactly these letters (CP1251).
bool spelled(const TPhonem& sound, std::string_view letters);

// The sound is spelled with one letter, and that letter is one of `letters` (CP1251).
bool spelledOneOf(const TPhonem& sound, std::string_view letters);

}  // namespace nerq::transcription
