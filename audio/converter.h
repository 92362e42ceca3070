#pragma once
// What the MP3 codec needs of a decoder: formats in, a conversion stream, one buffer of
// compressed sound converted per call, and the name and version of the decoder serving it.
#include <cstdint>
#include <string>

#include "audio/bytes.h"
#include "audio/wave_formats.h"

namespace nerq::audio {

class TConverter {
public:
    virtual ~TConverter() = default;
    virtual bool SetSourceFormat(const Mp3WaveFormat& format) = 0;
    virtual bool SetDestFormat(const PcmWaveFormat& format) = 0;
    // Opens the conversion from the source to the destination format.
    virtual bool OpenStream() = 0;
    // Starts a new sound on the open stream: data fed before is forgotten.
    virtual void Restart() = 0;
    // Converts the input; `inputLength` returns the bytes consumed. False (with LastError())
    // when the data cannot be decoded; `output` is then empty.
    virtual bool Convert(const char* input, std::int64_t& inputLength, Bytes& output) = 0;
    virtual bool CloseStream() = 0;
    virtual int LastError() const = 0;
    // Empty until a stream has been opened.
    virtual const std::string& DriverName() const = 0;
    // Major in bits 24-31, minor in bits 16-23, build in bits 0-15.
    virtual std::uint32_t DriverVersion() const = 0;
};

// "major.minor build n" of a driver version.
std::string DriverVersionText(const TConverter& converter);

}  // namespace nerq::audio
