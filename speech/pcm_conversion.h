#pragma once
// Bringing a recording into the form of a dictionary entry: mono, at one of the dictionary's
// rates, in its own sample size (8-bit unsigned or 16-bit signed little-endian).
#include <cstdint>
#include <string>

namespace nerq::speech {

struct PcmSound {
    std::string bytes;  // interleaved frames
    int channels = 1;
    int bits = 16;
    std::uint32_t rate = 0;
};

// The dictionary rate a recording is converted to: the lowest that keeps all of its band, the
// highest for anything above it.
std::uint32_t dictionaryRateFor(std::uint32_t rate);

// Stereo is mixed down to mono, another rate resampled; a trailing part frame is dropped. A
// sound that needs neither comes back unchanged. `channels` must be 1 or 2, `bits` 8 or 16.
PcmSound toDictionaryPcm(const PcmSound& sound);

}  // namespace nerq::speech
