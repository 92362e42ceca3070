#pragma once
// The MP3 converter backed by libmpg123: a feed-mode handle per stream, so that the parts of
// one sound may be cut anywhere inside a frame; 16-bit output in the destination format (mono
// or stereo forced to it); gapless decoding on.
#include <memory>

#include "audio/converter.h"

struct mpg123_handle_struct;

namespace nerq::audio {

class TMpg123Converter final : public TConverter {
public:
    TMpg123Converter();
    ~TMpg123Converter() override;

    bool SetSourceFormat(const Mp3WaveFormat& format) override;
    bool SetDestFormat(const PcmWaveFormat& format) override;
    bool OpenStream() override;
    void Restart() override;
    bool Convert(const char* input, std::int64_t& inputLength, Bytes& output) override;
    bool CloseStream() override;
    int LastError() const override { return lastError_; }
    const std::string& DriverName() const override { return driverName_; }
    std::uint32_t DriverVersion() const override;

    // The error code of a part that holds no decodable frame.
    static constexpr int kNoFrameFound = -13;

private:
    bool readAll(std::int64_t inputLength, Bytes& output);
    bool fail(int code);

    mpg123_handle_struct* handle_ = nullptr;
    Mp3WaveFormat source_;
    PcmWaveFormat dest_;
    std::string driverName_;
    int lastError_ = 0;
    bool fed_ = false;
    bool decodedAny_ = false;  // some PCM came out since the stream (re)started
};

// True when this machine's libmpg123 decodes MPEG Layer III.
bool EnableMP3Codec();

}  // namespace nerq::audio
