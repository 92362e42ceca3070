#pragma once
// The tone that sounds in place of MP3 data that cannot be decoded.
#include "audio/bytes.h"

namespace nerq::audio {

constexpr std::size_t kFallbackToneBytes = 40100;

// 20050 16-bit samples of a square wave with a period of 200 samples: -16000 for the first
// 100 samples of each period, +16000 for the other 100.
Bytes fallbackTone();

}  // namespace nerq::audio
