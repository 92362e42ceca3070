#pragma once
// A wave device for benchmarks: it notes when the first buffer arrives and plays every buffer
// at once, so what is measured is the way to the device, not the sound's length.
#include <chrono>
#include <optional>

#include "audio/wave_device.h"

namespace nerq::bench {

class TimingWaveDevice : public audio::WaveDevice {
public:
    unsigned deviceCount() override { return 1; }
    int open(unsigned, const audio::PcmFormat&, audio::DeviceNotify notify) override {
        notify_ = std::move(notify);
        notify_(audio::DeviceEvent::Open, 0);
        return audio::kDeviceOk;
    }
    int write(const audio::WaveBuffer& buffer) override {
        if (!firstWrite) firstWrite = std::chrono::steady_clock::now();
        notify_(audio::DeviceEvent::Done, buffer.id);
        return audio::kDeviceOk;
    }
    int reset() override { return audio::kDeviceOk; }
    int close() override {
        notify_(audio::DeviceEvent::Close, 0);
        return audio::kDeviceOk;
    }
    std::optional<std::chrono::steady_clock::time_point> firstWrite;

private:
    audio::DeviceNotify notify_;
};

}  // namespace nerq::bench
