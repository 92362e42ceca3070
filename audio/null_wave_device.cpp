/*
 * Plays nothing: open checks the device number and the format and keeps the notify callback, then
 * write reports each buffer done and close reports the close, all at once through that callback.
 */
#include "audio/null_wave_device.h"

namespace nerq::audio {

int NullWaveDevice::open(unsigned device, const PcmFormat& format, DeviceNotify notify) {
    if (open_) return kDeviceAllocated;
    // Besides the wave mapper, only numbers below deviceCount() are accepted.
    if (device != kWaveMapper && device >= deviceCount()) return kBadDeviceId;
    if (!isPlayableFormat(format)) return kBadFormat;
    notify_ = std::move(notify);
    format_ = format;
    open_ = true;
    notify_(DeviceEvent::Open, 0);
    return kDeviceOk;
}

int NullWaveDevice::write(const WaveBuffer& buffer) {
    if (!open_) return kDeviceError;
    notify_(DeviceEvent::Done, buffer.id);
    return kDeviceOk;
}

int NullWaveDevice::close() {
    if (!open_) return kDeviceError;
    open_ = false;
    notify_(DeviceEvent::Close, 0);
    return kDeviceOk;
}

}  // namespace nerq::audio
