#pragma once
// The sample formats an oscillogram shows: index, the name in the status bar, channels and bits.
#include <string>

namespace nerq::wavecompare {

struct SampleFormat {
    const char* name;
    int channels;
    int bits;
    int frameSize() const { return channels * bits / 8; }
};

constexpr int kFormatCount = 9;
constexpr int kFormat8Mono = 1;
constexpr int kFormat8Stereo = 2;
constexpr int kFormat16Mono = 5;
constexpr int kFormat16Stereo = 6;

// The format of an index; an index outside 0..8 counts as 0 ("? Bit Mo/St").
const SampleFormat& sampleFormat(int index);

// The format a WAV file's channels and bits are shown in: 16 bits as 16-bit stereo or mono,
// anything else as 8-bit stereo or mono.
int formatIndexFor(int channels, int bits);

}  // namespace nerq::wavecompare
