#pragma once
// The player's own feedback sounds, made in the program: short tone patterns as 16-bit mono
// sound at 22050 Hz, for when no sound file of that name lies in the wave path.
#include <string_view>

#include "audio/bytes.h"

namespace nerq::testara {

inline constexpr unsigned kBuiltInRate = 22050;

// "OK", "ERROR", "BREAK", "TIMEOVER" (case ignored); empty for any other name.
audio::Bytes builtInSound(std::string_view name);

}  // namespace nerq::testara
