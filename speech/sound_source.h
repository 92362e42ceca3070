#pragma once
// A recorded word as the builder takes it in: the sound bytes of a WAV or MP3 file and the
// entry fields that describe them.
#include <cstdint>
#include <string>

namespace nerq::speech {

struct SoundSource {
    std::string bytes;  // PCM samples or MP3 frames, without any file header
    std::uint16_t sampleRate = 0;
    std::uint8_t format = 0;      // 0 PCM, 32/64/192 MP3 at 32/48/192 kbit/s
    std::uint8_t soundFlags = 0;  // bit 0: 16-bit samples; bit 3: stereo (MP3 only)
};

// PCM is converted to the dictionary's form (mono, one of its rates). Raises NerqError
// (German, naming the file) for files that are neither PCM WAV nor MP3, for MP3 that the
// decoder cannot play from an entry (rate, channels and bit rate), and for files without sound.
SoundSource loadSoundSource(const std::string& path);

}  // namespace nerq::speech
