#pragma once
// Numbers in text as the ":Z" command reads them: cardinals and ordinals, decimals ("1,5"),
// money ("3,50 DM") and lengths ("1,20 m"), a range of ordinals ("3.-5.").
#include <cstdint>
#include <string_view>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

// The number ending bit that the command's form bits ask for ("ter" when none).
std::uint16_t ordinalEndingBit(std::uint16_t commandOptions);

// Speaks the number at `from` with the command's option bits; the position after what was read.
std::size_t readNumber(KeyVoice& voice, std::string_view text, std::size_t from, std::uint16_t commandOptions);

// Speaks the first `count` characters of `text` one by one.
void readCharacters(KeyVoice& voice, std::string_view text, std::uint16_t options);

}  // namespace nerq::speech::reading
