/*
 * Sets the MP3 codec up for a fixed test entry, decodes the two built-in test sounds and queues
 * their PCM on the wave output. checkCodec makes one pass through decodeAndQueue. runCodecCheck
 * turns any exception into a failure, writes the install hint and makes one more pass whose
 * outcome is dropped. AbsentDecoder lets that failure path be tried.
 */
#include "codeccheck/codec_check.h"

#include "audio/mpg123_converter.h"
#include "audio/waver.h"
#include "codeccheck/test_sounds.h"

namespace nerq::codeccheck {
namespace {

constexpr std::uint32_t kRate = 44100;

// Decodes a test sound and queues its PCM; false when it cannot be decoded.
bool decodeAndQueue(audio::TCodecMP3& codec, audio::TWaver& waver, std::string_view sound, bool first) {
    // The whole sound is copied into one buffer, and used starts at its full length, so the codec
    // is offered all of it in one call.
    const audio::Bytes input(sound.begin(), sound.end());
    std::int64_t used = std::int64_t(input.size());
    audio::Bytes pcm;
    if (!codec.Decode(input.data(), used, first, pcm, 0)) return false;
    const std::int64_t length = std::int64_t(pcm.size());
    waver.AddBuffer(16, 1, nullptr, nullptr, 20 * length, std::move(pcm), kRate);
    return true;
}

// Every setup step succeeds, but Convert consumes no input, empties the output and fails,
// reporting kNoFrameFound, so decoding fails as it does on a machine without a decoder.
class AbsentDecoder final : public audio::TConverter {
public:
    bool SetSourceFormat(const audio::Mp3WaveFormat&) override { return true; }
    bool SetDestFormat(const audio::PcmWaveFormat&) override { return true; }
    bool OpenStream() override { return true; }
    void Restart() override {}
    bool Convert(const char*, std::int64_t& inputLength, audio::Bytes& output) override {
        inputLength = 0;
        output.clear();
        return false;
    }
    bool CloseStream() override { return true; }
    int LastError() const override { return audio::TMpg123Converter::kNoFrameFound; }
    const std::string& DriverName() const override { return name_; }
    std::uint32_t DriverVersion() const override { return 0; }

private:
    std::string name_ = "kein MP3-Dekoder";
};

}  // namespace

audio::TAudioSeg testEntry() {
    audio::TAudioSeg entry;
    entry.sampleRate = kRate;
    entry.format = 64;     // MP3 at 48 kbit/s
    entry.soundFlags = 1;  // 16 bits, mono
    return entry;
}

bool checkCodec(audio::TWaver& waver, const Memo& memo, const audio::TCodecMP3::ConverterFactory& makeConverter) {
    const audio::TAudioSeg entry = testEntry();
    audio::TCodecMP3 first(makeConverter);
    if (!first.Init(entry) || !first.Open()) return false;
    memo(first.DriverName() + ", Version " + audio::DriverVersionText(*first.Converter()));
    if (!first.Init(entry)) return false;
    decodeAndQueue(first, waver, testSound1(), true);
    // The second sound goes through a codec of its own, made with the same factory.
    audio::TCodecMP3 second(makeConverter);
    if (!second.Init(entry) || !second.Open()) return false;
    return decodeAndQueue(second, waver, testSound2(), false);
}

bool runCodecCheck(audio::TWaver& waver, const Memo& memo, const audio::TCodecMP3::ConverterFactory& makeConverter) {
    try {
        if (checkCodec(waver, memo, makeConverter)) return true;
    } catch (const std::exception&) {  // the codec's own failure: handled as any other
    }
    // Reached after a false result or an exception; the hint follows whatever the first pass
    // already wrote, such as the driver line.
    memo(kMustInstall);
    memo(kPackageHint);
    try {
        checkCodec(waver, memo, makeConverter);
    } catch (const std::exception&) {  // its outcome does not count
    }
    return false;
}

std::unique_ptr<audio::TConverter> missingDecoder() { return std::make_unique<AbsentDecoder>(); }

}  // namespace nerq::codeccheck
