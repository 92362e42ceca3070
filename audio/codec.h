#pragma once
// Decoders of compressed sound for the wave output and the talking dictionary. A codec is
// shared by every queued part of its sound; std::shared_ptr holds the references, and the
// codec goes with the last of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/audio_seg.h"
#include "audio/bytes.h"
#include "audio/converter.h"
#include "audio/wave_formats.h"

namespace nerq::audio {

class TCodec;
using CodecFactory = std::function<std::shared_ptr<TCodec>()>;

class TCodec {
public:
    virtual ~TCodec() = default;

    // Closes the conversion and drops the converter.
    virtual void Close() = 0;
    // True when this kind of codec decodes the entry; `factory` then makes one for it.
    virtual bool CanDecode(const TAudioSeg& entry, CodecFactory& factory) = 0;
    // Sets the codec up for one dictionary entry.
    virtual bool Init(const TAudioSeg&) { return false; }
    // Decodes one part of a sound: `inputLength` returns the bytes used, `output` the PCM.
    // `first` marks the first part of the sound; `limit` is the number of decoded bytes still
    // wanted (0 or less: all).
    virtual bool Decode(const char* input, std::int64_t& inputLength, bool first, Bytes& output,
                        std::int64_t limit) = 0;
    // Opens the conversion stream.
    virtual bool Open() { return false; }

    const std::string& DriverName() const { return driverName_; }
    bool Ready() const { return ready_; }

protected:
    std::string driverName_;
    bool ready_ = false;
};

class TCodecMP3 : public TCodec {
public:
    // Decoded bytes dropped from the start of a sound that has a decoded limit: the decoder's
    // delay, as the recordings were cut for it.
    static constexpr std::int64_t kFirstCut = 2784;
    static constexpr std::int64_t kFirstCutAt192k = 5170;

    // Without a converter factory the codec decodes through libmpg123.
    using ConverterFactory = std::function<std::unique_ptr<TConverter>()>;
    explicit TCodecMP3(ConverterFactory makeConverter = {});

    void Close() override;
    bool CanDecode(const TAudioSeg& entry, CodecFactory& factory) override;
    // Raises the getMP3FormatEx error for a combination outside the MP3 format table.
    bool Init(const TAudioSeg& entry) override;
    // The same set-up for a whole MP3 file.
    bool Setup(std::uint32_t sampleRate, std::int32_t bitRate, bool stereo);
    bool Decode(const char* input, std::int64_t& inputLength, bool first, Bytes& output,
                std::int64_t limit) override;
    bool Open() override;

    std::int32_t BitRate() const { return bitRate_; }
    const Mp3WaveFormat& SourceFormat() const { return source_; }
    const PcmWaveFormat& DestFormat() const { return dest_; }
    // None after Close until the next Open.
    const TConverter* Converter() const { return converter_.get(); }

private:
    ConverterFactory makeConverter_;
    std::unique_ptr<TConverter> converter_;
    Mp3WaveFormat source_;
    PcmWaveFormat dest_;
    std::int32_t bitRate_ = 0;
};

}  // namespace nerq::audio
