/*
 * Reads MPEG audio frame headers through bit-rate and sample-rate tables, and probes files named
 * *.mp3. The probe opens the file and reads its first eight bytes to find the frame header, after
 * a "RIFF" mark or at the start. It then takes a final 128-byte TAG block off the data length.
 */
#include "audio/mpeg_frame.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "common/stream/regular_file.h"

namespace nerq::audio {
namespace {

// [row][layer - 1][index] in kbit/s; row 0 MPEG-1, row 1 MPEG-2 (low sampling frequencies).
constexpr int kBitRates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};

// Sample-rate index 3 gives 0 Hz, as bit-rate indices 0 and 15 give 0 kbit/s.
constexpr int kSampleRates[2][4] = {{44100, 48000, 32000, 0}, {22050, 24000, 16000, 0}};

constexpr std::int64_t kTagSize = 128;

bool readAt(int fd, std::int64_t offset, char* out, std::size_t count) {
    // Only a read of every requested byte counts. A short read or an error gives false.
    return ::pread(fd, out, count, off_t(offset)) == ssize_t(count);
}

std::optional<Mp3FileInfo> probeMp3Data(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    const std::int64_t size = st.st_size;
    char head[8] = {};
    // Files of 4 to 7 bytes are read whole, and the rest of `head` stays zero. A RIFF file that
    // short therefore finds no sync.
    if (size < 4 || !readAt(fd, 0, head, std::size_t(std::min<std::int64_t>(size, 8)))) return std::nullopt;
    Mp3FileInfo info;
    const bool riff = std::memcmp(head, "RIFF", 4) == 0;
    const char* frame = riff ? head + 4 : head;
    info.frame = readMpegFrameHeader({static_cast<unsigned char>(frame[0]), static_cast<unsigned char>(frame[1]),
                                      static_cast<unsigned char>(frame[2]), static_cast<unsigned char>(frame[3])});
    info.dataOffset = riff ? 8 : 4;
    info.dataLength = size - info.dataOffset;
    char tag[3];
    if (size > kTagSize && readAt(fd, size - kTagSize, tag, 3) && std::memcmp(tag, "TAG", 3) == 0)
        info.dataLength -= kTagSize;
    return info;
}

}  // namespace

MpegFrameInfo readMpegFrameHeader(const std::array<unsigned char, 4>& h) {
    MpegFrameInfo info;
    // Example: FF FB 90 64 passes the 11 sync bits. Version bits 3 give MPEG-1 and layer bits 1
    // give layer 3. Bit-rate index 9 gives 128 kbit/s, sample index 0 gives 44100 Hz, and mode 1
    // is joint stereo.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return info;
    const int versionBits = h[1] >> 3 & 3;
    // Version bits 0 (2.5) and 2 (MPEG-2) both use table row 1.
    info.version = versionBits == 0 || versionBits == 2 ? 2 : 1;
    info.version25 = versionBits == 0;
    const int layerBits = h[1] >> 1 & 3;
    // Layer bits 00 are reserved: no frame starts here (the tables have no row for it).
    if (layerBits == 0) return MpegFrameInfo{};
    info.layer = 4 - layerBits;
    const int row = info.version - 1;
    info.bitRate = kBitRates[row][info.layer - 1][h[2] >> 4];
    info.sampleRate = kSampleRates[row][h[2] >> 2 & 3];
    info.channelMode = h[3] >> 6;
    return info;
}

bool hasMp3Extension(const std::string& fileName) {
    if (fileName.size() < 4) return false;
    std::string ext = fileName.substr(fileName.size() - 4);
    // Only ASCII A to Z is lowered, so ".MP3" and ".Mp3" match.
    for (char& c : ext) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == ".mp3";
}

std::optional<Mp3FileInfo> probeMp3File(const std::string& fileName) {
    // Names without the extension are refused before any file is opened. The descriptor is closed
    // again once the probe has read what it needs.
    if (!hasMp3Extension(fileName)) return std::nullopt;
    int error = 0;
    const int fd = stream::openRegularFile(fileName, error);
    if (fd < 0) return std::nullopt;
    const std::optional<Mp3FileInfo> info = probeMp3Data(fd);
    ::close(fd);
    return info;
}

}  // namespace nerq::audio
