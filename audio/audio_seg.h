#pragma once
// One sound entry of a talking dictionary: which bytes of which sound file hold the sound, and
// in which format.
#include <cstdint>
#include <string>

namespace nerq::audio {

struct TAudioSeg {
    std::string key;
    std::int32_t headerSize = 0;
    std::uint32_t start = 0;  // byte offsets in the sound file; Stop is just after the sound
    std::uint32_t stop = 0;
    std::uint16_t sampleRate = 0;
    std::uint8_t charset = 0;  // 0 Latin, 204 Cyrillic
    std::uint8_t speaker = 0;
    std::uint8_t format = 0;      // below 32 PCM; 32-63, 64-95, 192-223 MP3 at 32, 48, 192 kbit/s
    std::uint8_t soundFlags = 0;  // bit 0: 16-bit samples; bit 3: stereo
    char soundFileCode[2] = {0, 0};
    std::uint32_t decodedSize = 0;  // PCM bytes of the decoded sound, 0 = not limited
    std::uint16_t keyLength = 0;

    bool sixteenBit() const { return (soundFlags & 1) != 0; }
    bool stereo() const { return (soundFlags & 8) != 0; }
};

// The MP3 bit rate (kbit/s x 1024) a Format byte stands for; `current` for every other value.
constexpr std::int32_t bitRateFromFormat(std::uint8_t format, std::int32_t current) {
    if (format >= 32 && format <= 63) return 32768;
    if (format >= 64 && format <= 95) return 49152;
    if (format >= 192 && format <= 223) return 196608;
    return current;
}

}  // namespace nerq::audio
