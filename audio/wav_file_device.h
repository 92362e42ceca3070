#pragma once
// A device that writes what it plays into a WAV file instead of sounding, for headless runs.
// The file takes the format of the first opening; a later opening in another format is
// refused (a WAV file has one format). The file is published, complete, at every closing.
#include <string>

#include "audio/null_wave_device.h"
#include "audio/wav_builder.h"

namespace nerq::audio {

class WavFileWaveDevice : public NullWaveDevice {
public:
    explicit WavFileWaveDevice(std::string fileName) : fileName_(std::move(fileName)) {}
    int open(unsigned device, const PcmFormat& format, DeviceNotify notify) override;
    int write(const WaveBuffer& buffer) override;
    int close() override;

private:
    std::string fileName_;
    WavBuilder builder_;
    PcmFormat fileFormat_;
};

}  // namespace nerq::audio
