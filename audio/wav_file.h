#pragma once
// The WAV files the system reads and writes: the canonical 44-byte RIFF/WAVE header of the
// files it writes, and the chunk walk that finds format and data in the files it reads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace nerq::audio {

constexpr std::int64_t kWavHeaderSize = 44;

struct WavInfo {
    int formatTag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
    std::uint32_t riffLength = 0;  // the number at offset 4
    std::int64_t dataOffset = 0;
    std::int64_t dataLength = 0;  // never beyond the end of the file
};

// Reads a RIFF/WAVE file of at least 44 bytes. The chunks are walked from offset 12 (each an
// 8-byte header, odd lengths padded to even as RIFF asks, unless the unpadded position holds
// the "data" or "fmt " chunk, or only it looks like a chunk header); the format comes from the "fmt " chunk. A file
// without "data" chunk has data length 0 at the end of the walk. Nothing when the file cannot
// be read, is no RIFF/WAVE file, has no "fmt " chunk or states a data length above 2^31 - 1.
std::optional<WavInfo> findWavData(const std::string& fileName);

// True for the formats the wave output can play: PCM, 8 or 16 bits, 1 or 2 channels,
// 1000 to 192000 Hz.
bool isPlayableWav(const WavInfo& info);

// The 44-byte header for a file of `fileLength` bytes; a length of 44 or less gives "RIFF" and
// 40 zero bytes.
std::string wavHeader(int channels, std::uint32_t rate, std::int64_t fileLength, int bits = 16);

// Writes 44 zero bytes at the start of an existing file.
bool writeWavPlaceholder(const std::string& fileName);
// Rewrites the first 44 bytes of an existing file from its length.
bool writeWavHeader(const std::string& fileName, int channels, std::uint32_t rate, int bits = 16);
// Writes the bytes at the end of an existing file; true when all were written.
bool appendToFile(const std::string& fileName, const char* data, std::size_t length);

}  // namespace nerq::audio
