/*
 * Fills the fallback tone as little-endian 16-bit samples.
 */
#include "audio/fallback_tone.h"

#include <cstdint>
#include <cstring>

namespace nerq::audio {

Bytes fallbackTone() {
    Bytes tone(kFallbackToneBytes);
    for (std::size_t i = 0; i < kFallbackToneBytes / 2; ++i) {
        const std::int16_t sample = i % 200 < 100 ? -16000 : 16000;
        // The cast keeps the two's-complement bits: -16000 becomes 0xC180, stored 0x80 then 0xC1.
        const auto bits = static_cast<std::uint16_t>(sample);
        tone[2 * i] = char(bits & 0xFF);
        tone[2 * i + 1] = char(bits >> 8);
    }
    return tone;
}

}  // namespace nerq::audio
