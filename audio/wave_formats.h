#pragma once
// The wave formats the codec is set up with: the MPEG Layer-3 source format of the fixed MP3
// format table, and the 16-bit PCM destination. toBytes() gives the packed little-endian form
// (30 and 18 bytes) that the format structures have in files and in memory.
#include <cstdint>
#include <string>

namespace nerq::audio {

struct Mp3WaveFormat {
    std::uint16_t formatTag = 85;  // MPEG Layer-3
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 1;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 12;
    std::uint16_t id = 1;         // MPEG
    std::uint32_t flags = 2;      // padding off
    std::uint16_t blockSize = 0;  // from the table row
    std::uint16_t framesPerBlock = 1;
    std::uint16_t codecDelay = 1393;
    std::string toBytes() const;
    bool operator==(const Mp3WaveFormat&) const = default;
};

struct PcmWaveFormat {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t samplesPerSec = 22050;
    std::uint32_t avgBytesPerSec = 44100;
    std::uint16_t blockAlign = 2;
    std::uint16_t bitsPerSample = 16;
    std::uint16_t extraSize = 0;
    std::string toBytes() const;
    bool operator==(const PcmWaveFormat&) const = default;
};

// `bitRate` in bits per second counted in units of 1024 (32 kbit/s = 32768). A combination
// outside the six rows of the table raises NerqError("getMP3FormatEx: Die Kombination Mono
// 22050 Hz, Bitrate=0 ist bisher nicht vorgesehen.") with the values given.
Mp3WaveFormat getMP3FormatEx(std::uint32_t sampleRate, std::int32_t bitRate, bool stereo);

// 16-bit PCM at the rate, two channels when stereo, else one.
PcmWaveFormat getPCMFormatEx(std::uint32_t sampleRate, bool stereo);

}  // namespace nerq::audio
