#pragma once
// A device without sound for headless runs and measurements: it accepts every playable format
// and reports each buffer done as soon as it is written.
#include "audio/wave_device.h"

namespace nerq::audio {

class NullWaveDevice : public WaveDevice {
public:
    unsigned deviceCount() override { return 1; }
    int open(unsigned device, const PcmFormat& format, DeviceNotify notify) override;
    int write(const WaveBuffer& buffer) override;
    int reset() override { return kDeviceOk; }
    int close() override;

protected:
    bool isOpen() const { return open_; }
    const PcmFormat& format() const { return format_; }

private:
    DeviceNotify notify_;
    PcmFormat format_;
    bool open_ = false;
};

}  // namespace nerq::audio
