#pragma once
// Test support: streams over chosen 16-bit values, and WAV files made from them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/bytes.h"
#include "wavecompare/envelope_pyramid.h"
#include "wavecompare/sample_format.h"
#include "wavecompare/sample_stream.h"

namespace nerq::wavecompare {

inline std::string le16Bytes(const std::vector<std::int16_t>& values) {
    std::string bytes;
    for (std::int16_t v : values) audio::appendLe16(bytes, std::uint16_t(v));
    return bytes;
}

inline std::unique_ptr<TSampleStreamBuf> monoStream(const std::vector<std::int16_t>& values,
                                                    std::uint32_t rate = 22050) {
    const std::string bytes = le16Bytes(values);
    return std::make_unique<TSampleStreamBuf>(kFormat16Mono, rate,
                                              std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// A stream together with its pyramid.
struct Shown {
    explicit Shown(const std::vector<std::int16_t>& values, std::uint32_t rate = 22050)
        : stream(monoStream(values, rate)), pyramid(*stream) {}
    std::unique_ptr<TSampleStreamBuf> stream;
    EnvelopePyramid pyramid;
};

// Values that look like sound: a few tones and a little noise, the same every run.
inline std::vector<std::int16_t> soundLike(std::size_t count, unsigned seed = 1) {
    std::vector<std::int16_t> values(count);
    unsigned state = seed;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        const int noise = int((state >> 16) & 0x3FF) - 512;
        const int tone = int(20000 * ((i / 37) % 2 ? 1 : -1) * (double(i % 1000) / 1000.0));
        values[i] = std::int16_t(std::clamp(tone + noise, -32768, 32767));
    }
    return values;
}

}  // namespace nerq::wavecompare
