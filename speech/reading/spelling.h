#pragma once
// Spelling a word aloud, with letter keys ("a-_b") or with the German spelling alphabet
// ("Anton", "Berta"), in groups of two with a separator sound between the groups.
#include <cstdint>
#include <string_view>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

// The spelling alphabet when the options carry its bit (0x8000).
void spell(KeyVoice& voice, std::string_view text, std::uint16_t commandOptions);

}  // namespace nerq::speech::reading
