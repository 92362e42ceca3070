#pragma once
// German running text read aloud: words from the dictionary, numbers in the form the word
// before them asks for, clock times and dates, acronyms letter by letter.
#include <cstdint>
#include <string_view>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

void readRunningText(KeyVoice& voice, std::string_view text, std::uint16_t commandOptions);

}  // namespace nerq::speech::reading
