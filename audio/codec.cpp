/*
 * Decodes the MP3 parts of a sound to PCM through a TConverter that the codec owns and can rebuild
 * from its factory. CanDecode accepts MP3 entries and hands out a factory for fresh codecs. Init
 * or Setup fixes the source and destination formats, and Open starts the converter's stream.
 * Decode then converts each part, drops the decoder delay from a limited first part, keeps to the
 * limit, and gives the fallback tone when conversion fails. Close drops the converter, and the
 * next Open builds one again from the stored formats.
 */
#include "audio/codec.h"

#include <algorithm>
#include <cstring>

#include "audio/fallback_tone.h"
#include "audio/mpg123_converter.h"

namespace nerq::audio {

TCodecMP3::TCodecMP3(ConverterFactory makeConverter) : makeConverter_(std::move(makeConverter)) {
    // An empty factory means libmpg123. The converter exists from construction, so Setup can hand
    // it formats at once.
    if (!makeConverter_) makeConverter_ = [] { return std::make_unique<TMpg123Converter>(); };
    converter_ = makeConverter_();
}

void TCodecMP3::Close() {
    if (converter_) converter_->CloseStream();
    converter_.reset();
}

bool TCodecMP3::CanDecode(const TAudioSeg& entry, CodecFactory& factory) {
    // Format codes below 32 are not MP3 for this codec. The factory's codecs share this converter
    // factory, copied into the lambda, but each still needs its own Init.
    if (entry.format < 32) return false;
    bitRate_ = bitRateFromFormat(entry.format, bitRate_);
    ConverterFactory makeConverter = makeConverter_;
    factory = [makeConverter] { return std::make_shared<TCodecMP3>(makeConverter); };
    return true;
}

bool TCodecMP3::Init(const TAudioSeg& entry) {
    ready_ = false;
    bitRate_ = bitRateFromFormat(entry.format, bitRate_);
    return Setup(entry.sampleRate, bitRate_, entry.stereo());
}

bool TCodecMP3::Setup(std::uint32_t sampleRate, std::int32_t bitRate, bool stereo) {
    ready_ = false;
    bitRate_ = bitRate;
    source_ = getMP3FormatEx(sampleRate, bitRate, stereo);
    if (!converter_) converter_ = makeConverter_();
    if (!converter_->SetSourceFormat(source_)) return false;
    dest_ = getPCMFormatEx(sampleRate, stereo);
    ready_ = converter_->SetDestFormat(dest_);
    return ready_;
}

// A codec closed after an earlier sound gets a new converter with its formats.
bool TCodecMP3::Open() {
    if (!converter_) {
        converter_ = makeConverter_();
        if (!converter_->SetSourceFormat(source_) || !converter_->SetDestFormat(dest_)) return false;
    }
    const bool opened = converter_->OpenStream();
    driverName_ = converter_->DriverName();
    return opened;
}

bool TCodecMP3::Decode(const char* input, std::int64_t& inputLength, bool first, Bytes& output,
                       std::int64_t limit) {
    // Restart runs even before the ready check, so a first part never continues decoder state left
    // by an earlier sound.
    if (first && converter_) converter_->Restart();
    if (!ready_ || !converter_ || !converter_->Convert(input, inputLength, output)) {
        output = fallbackTone();
        return false;
    }
    // The delay cut applies only to a first part; 196608 is 192 × 1024. Example: 10000 decoded
    // bytes, first part, limit 3000: the cut is 2784, kept = min(7216, 3000) = 3000, starting at
    // byte 2784.
    std::int64_t cut = first ? (bitRate_ == 196608 ? kFirstCutAt192k : kFirstCut) : 0;
    const auto length = std::int64_t(output.size());
    // Without a limit nothing is cut, and the whole output is kept.
    if (limit <= 0) {
        cut = 0;
        limit = length;
    }
    if (length <= cut) {
        output.clear();
        return true;
    }
    const std::int64_t kept = std::min(length - cut, limit);
    if (cut > 0) std::memmove(output.data(), output.data() + cut, size_t(kept));
    output.resize(size_t(kept));
    return true;
}

}  // namespace nerq::audio
