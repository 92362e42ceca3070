/*
 * Decodes MP3 through a libmpg123 handle in feed mode. OpenStream builds a fresh handle fixed to
 * the destination rate, channels and signed 16-bit output. Each Convert feeds one part and reads
 * all the PCM the decoder can give, and Restart empties the feed for a new sound. A part that
 * gives no PCM counts as undecodable while nothing has come out since the stream (re)started, or
 * when it is long enough to hold a whole frame.
 */
#include "audio/mpg123_converter.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace nerq::audio {
namespace {

// Twice the longest Layer III frame: a part this long that gives no sound holds no frame.
constexpr std::int64_t kFrameSearchBytes = 2 * 1441;

std::uint32_t parseVersion(const char* text) {
    unsigned major = 0, minor = 0, build = 0;
    // Fields sscanf cannot read stay 0. "1.32.5" packs to 0x01200005.
    std::sscanf(text, "%u.%u.%u", &major, &minor, &build);
    return (major & 0xFF) << 24 | (minor & 0xFF) << 16 | (build & 0xFFFF);
}

}  // namespace

TMpg123Converter::TMpg123Converter() = default;

TMpg123Converter::~TMpg123Converter() {
    if (handle_ != nullptr) mpg123_delete(handle_);
}

bool TMpg123Converter::SetSourceFormat(const Mp3WaveFormat& format) {
    source_ = format;
    return true;
}

bool TMpg123Converter::SetDestFormat(const PcmWaveFormat& format) {
    if (format.bitsPerSample != 16 || format.channels < 1 || format.channels > 2) return fail(-4);
    dest_ = format;
    return true;
}

bool TMpg123Converter::OpenStream() {
    // Reopening throws the old handle away, so a second OpenStream starts with empty decoder
    // state.
    if (handle_ != nullptr) mpg123_delete(handle_);
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (handle_ == nullptr) return fail(error);
    const long force = dest_.channels == 1 ? MPG123_FORCE_MONO : MPG123_FORCE_STEREO;
    const int channels = dest_.channels == 1 ? MPG123_MONO : MPG123_STEREO;
    // After mpg123_format_none, only this one rate, channel count and encoding are accepted as
    // output.
    if (mpg123_param(handle_, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET | force, 0.0) != MPG123_OK ||
        mpg123_format_none(handle_) != MPG123_OK ||
        mpg123_format(handle_, long(dest_.samplesPerSec), channels, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_feed(handle_) != MPG123_OK)
        return fail(mpg123_errcode(handle_));
    driverName_ = "libmpg123";
    fed_ = false;
    decodedAny_ = false;
    lastError_ = 0;
    return true;
}

void TMpg123Converter::Restart() {
    // There is nothing to forget before the first feed.
    if (handle_ == nullptr || !fed_) return;
    mpg123_close(handle_);
    mpg123_open_feed(handle_);
    fed_ = false;
    decodedAny_ = false;
}

bool TMpg123Converter::Convert(const char* input, std::int64_t& inputLength, Bytes& output) {
    output.clear();
    if (handle_ == nullptr) return fail(MPG123_BAD_HANDLE);
    if (inputLength > 0 &&
        mpg123_feed(handle_, reinterpret_cast<const unsigned char*>(input), size_t(inputLength)) != MPG123_OK)
        return fail(mpg123_errcode(handle_));
    fed_ = true;
    if (!readAll(inputLength, output)) return false;
    // Example: a first part that gives no PCM fails. After earlier sound, a 1000-byte part with no
    // PCM passes, as its frame may end in the next part. A part of 2882 bytes or more with no PCM
    // fails.
    if (output.empty() && (!decodedAny_ || inputLength >= kFrameSearchBytes)) return fail(kNoFrameFound);
    decodedAny_ = decodedAny_ || !output.empty();
    return true;
}

// Reads until the decoder needs more input, into room sized like the sound the input holds (as
// the codec's estimate of the output size, plus 8000 bytes), so one part rarely needs more.
bool TMpg123Converter::readAll(std::int64_t inputLength, Bytes& output) {
    constexpr size_t kMinRoom = 16384;
    // The floor of 1000 bytes a second keeps the division defined when the source format gives no
    // rate. Example: 1000 input bytes at 4000 bytes a second into 44100 bytes a second give 11025
    // + 8000 = 19025 bytes of room.
    const std::uint32_t sourceRate = std::max<std::uint32_t>(source_.avgBytesPerSec, 1000);
    output.resize(size_t(inputLength) * dest_.avgBytesPerSec / sourceRate + 8000);
    size_t used = 0;
    for (;;) {
        // Doubles the room whenever less than 16384 bytes are free, so each read has at least that
        // much space.
        if (output.size() - used < kMinRoom) output.resize(2 * output.size());
        size_t got = 0;
        const int result =
            mpg123_read(handle_, reinterpret_cast<unsigned char*>(output.data() + used), output.size() - used, &got);
        used += got;
        // A format change just keeps reading. Need-more and done end the part with what was read,
        // and any other result clears the output.
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) continue;
        output.resize(used);
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) return true;
        output.clear();
        return fail(result == MPG123_ERR ? mpg123_errcode(handle_) : result);
    }
}

bool TMpg123Converter::CloseStream() {
    if (handle_ != nullptr) mpg123_delete(handle_);
    // With the handle gone, Convert fails until OpenStream runs again.
    handle_ = nullptr;
    return true;
}

std::uint32_t TMpg123Converter::DriverVersion() const { return parseVersion(NERQ_MPG123_VERSION); }

bool TMpg123Converter::fail(int code) {
    lastError_ = code;
    return false;
}

bool EnableMP3Codec() {
    // Opens a throwaway stream to check that a handle can be made and set up.
    if (mpg123_feature(MPG123_FEATURE_DECODE_LAYER3) == 0) return false;
    TMpg123Converter probe;
    return probe.OpenStream();
}

}  // namespace nerq::audio
