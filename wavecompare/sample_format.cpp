/*
 * Holds the fixed table of the nine display formats, looked up by index, and maps a WAV header's
 * channels and bits to an index.
 */
#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {

const SampleFormat& sampleFormat(int index) {
    static constexpr SampleFormat kFormats[kFormatCount] = {
        {"? Bit Mo/St", 1, 8},   {"8 Bit Mono", 1, 8},   {"8 Bit Stereo", 2, 8},
        {"8 Bit Links", 2, 8},   {"8 Bit Rechts", 2, 8}, {"16 Bit Mono", 1, 16},
        {"16 Bit Stereo", 2, 16}, {"16 Bit Links", 2, 16}, {"16 Bit Rechts", 2, 16},
    };
    // Out-of-range indexes fall back to entry 0, e.g. 99 gives frame size 1.
    return kFormats[index >= 0 && index < kFormatCount ? index : 0];
}

int formatIndexFor(int channels, int bits) {
    // Any channel count other than 2 is shown as mono.
    if (bits == 16) return channels == 2 ? kFormat16Stereo : kFormat16Mono;
    return channels == 2 ? kFormat8Stereo : kFormat8Mono;
}

}  // namespace nerq::wavecompare
