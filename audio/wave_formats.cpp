/*
 * Builds the two codec formats and their packed little-endian bytes. commonFields writes the seven
 * fields both structs share (2+2+4+4+2+2+2 = 18 bytes). The MP3 form adds five more fields
 * (2+4+2+2+2 = 12 bytes, matching extraSize), for 30 in all. getMP3FormatEx takes its rates only
 * from an exactly matching table row, while getPCMFormatEx derives them from the rate.
 */
#include "audio/wave_formats.h"

#include "audio/bytes.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

// One accepted MP3 format: the three fields that must match come first, then the two values copied
// into the result.
struct Mp3Row {
    std::uint16_t channels;
    std::uint32_t rate;
    std::int32_t bitRate;  // kbit/s x 1024
    std::uint32_t bytesPerSecond;
    std::uint16_t blockSize;
};

// The only MP3 formats the system accepts, searched in this order.
constexpr Mp3Row kMp3Table[] = {
    {2, 44100, 196608, 24000, 626}, {2, 22050, 57344, 7000, 182},   {1, 44100, 49152, 6000, 156},
    {1, 22050, 32768, 4000, 104},   {2, 44100, 131072, 16000, 417}, {2, 44100, 262144, 32000, 835},
};

// The fields every wave format begins with, in their packed order.
template <class Format>
std::string commonFields(const Format& f) {
    // Works for either struct because both name their shared fields alike. The write order is the
    // packed layout, so reordering these lines changes the bytes.
    std::string b;
    appendLe16(b, f.formatTag);
    appendLe16(b, f.channels);
    appendLe32(b, f.samplesPerSec);
    appendLe32(b, f.avgBytesPerSec);
    appendLe16(b, f.blockAlign);
    appendLe16(b, f.bitsPerSample);
    appendLe16(b, f.extraSize);
    return b;
}

}  // namespace

std::string Mp3WaveFormat::toBytes() const {
    std::string b = commonFields(*this);
    // The MP3 extras follow the shared fields in declaration order.
    appendLe16(b, id);
    appendLe32(b, flags);
    appendLe16(b, blockSize);
    appendLe16(b, framesPerBlock);
    appendLe16(b, codecDelay);
    return b;
}

std::string PcmWaveFormat::toBytes() const { return commonFields(*this); }

Mp3WaveFormat getMP3FormatEx(std::uint32_t sampleRate, std::int32_t bitRate, bool stereo) {
    const std::uint16_t channels = stereo ? 2 : 1;
    for (const Mp3Row& row : kMp3Table) {
        // Channels, rate and bit rate must all match. Three rows share stereo 44100 Hz, so only
        // the bit rate chooses among them, and the first match wins.
        if (row.channels != channels || row.rate != sampleRate || row.bitRate != bitRate) continue;
        // Every field not set below keeps its struct default. For example, (22050, 32768, false)
        // matches the fourth row and gives avgBytesPerSec 4000 and blockSize 104.
        Mp3WaveFormat format;
        format.channels = channels;
        format.samplesPerSec = sampleRate;
        format.avgBytesPerSec = row.bytesPerSecond;
        format.blockSize = row.blockSize;
        return format;
    }
    // No row matched; the message repeats the three values given.
    throw NerqError("getMP3FormatEx: Die Kombination " + std::string(stereo ? "Stereo " : "Mono ") +
                    std::to_string(sampleRate) + " Hz, Bitrate=" + std::to_string(bitRate) +
                    " ist bisher nicht vorgesehen.");
}

PcmWaveFormat getPCMFormatEx(std::uint32_t sampleRate, bool stereo) {
    PcmWaveFormat format;
    format.channels = stereo ? 2 : 1;
    format.samplesPerSec = sampleRate;
    // The format is always 16-bit, so one block is 2 bytes per channel. Stereo at 44100 Hz gives
    // 44100 × 4 = 176400 bytes per second.
    format.blockAlign = stereo ? 4 : 2;
    format.avgBytesPerSec = sampleRate * format.blockAlign;
    return format;
}

}  // namespace nerq::audio
