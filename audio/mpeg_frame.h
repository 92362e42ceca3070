#pragma once
// MPEG audio frame headers and the probe of an MP3 file: where its sound data lies and in
// which format it claims to be.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace nerq::audio {

// All zeros when no frame header was found.
struct MpegFrameInfo {
    int version = 0;  // 1 = MPEG-1, 2 = MPEG-2 (also for 2.5)
    bool version25 = false;
    int layer = 0;        // 1 to 3
    int bitRate = 0;      // kbit/s
    int sampleRate = 0;   // Hz
    int channelMode = 0;  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    bool operator==(const MpegFrameInfo&) const = default;
    // Modes 0 and 1 are played as two channels, 2 and 3 as one.
    int channels() const { return channelMode <= 1 ? 2 : 1; }
};

// The four header bytes as they stand in the file; all zeros without sync or with the reserved
// layer bits 00. Frame versions 2.5 use the MPEG-2 rows of the tables.
MpegFrameInfo readMpegFrameHeader(const std::array<unsigned char, 4>& header);

struct Mp3FileInfo {
    MpegFrameInfo frame;
    std::int64_t dataOffset = 0;
    std::int64_t dataLength = 0;  // without a final 128-byte "TAG" block
};

// Only a regular file named "*.mp3" (any case) of at least four bytes is probed; `frame` is all
// zeros when its first four bytes are no frame header. A file starting with
// "RIFF" has its frame header at 4 and its data at 8, any other its header at 0 and its data
// at 4.
std::optional<Mp3FileInfo> probeMp3File(const std::string& fileName);

bool hasMp3Extension(const std::string& fileName);

}  // namespace nerq::audio
