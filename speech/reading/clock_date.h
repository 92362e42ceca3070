#pragma once
// Clock times ("14.30", "12:45 Uhr") and dates ("24.12.2026", "3. Mai") in text.
#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

// Speaks the clock time or date at `from` and gives the position after it; says nothing and
// gives nothing when the text there is neither.
std::optional<std::size_t> readClockOrDate(KeyVoice& voice, std::string_view text, std::size_t from,
                                           std::uint16_t commandOptions);

}  // namespace nerq::speech::reading
