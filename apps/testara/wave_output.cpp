/*
 * Probes the default output by opening it with a default PcmFormat and closing it straight away.
 */
#include "apps/testara/wave_output.h"

namespace nerq::testara {

bool hasWaveOutput(audio::WaveDevice& device) {
    const auto ignore = [](audio::DeviceEvent, std::uint64_t) {};
    if (device.open(audio::kWaveMapper, audio::PcmFormat{}, ignore) != audio::kDeviceOk) return false;
    device.close();
    return true;
}

}  // namespace nerq::testara
