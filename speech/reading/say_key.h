#pragma once
// Speaking dictionary keys and key strings ("1u>_20", "a-_:P2_b") with the tolerance that lets
// "100-" fall back to "100" and "a~" to "a".
#include <cstdint>
#include <string>
#include <string_view>

#include "speech/reading/key_voice.h"

namespace nerq::speech::reading {

namespace say_option {
inline constexpr std::uint8_t kJoin = 0x20;       // the key joins the next: ends in "-"
inline constexpr std::uint8_t kQuiet = 0x40;      // no missing-word sound
inline constexpr std::uint8_t kTolerant = 0x80;   // retry with the first letter's case partner and a changed end
}  // namespace say_option

// False when no look-up found the key.
bool sayKey(KeyVoice& voice, std::string key, std::uint8_t options);

// Keys separated by "_"; ":P" and digits at the start of a key is a pause of that many tenths
// of a second; "..", "_" and a further key are one key.
void sayKeys(KeyVoice& voice, std::string_view keys, std::uint8_t options);

}  // namespace nerq::speech::reading
