/*
 * Records the buffers it is given into a WAV file through a WavBuilder, while the NullWaveDevice
 * base does the open/write/close bookkeeping and the event reports. The first opening fixes the
 * file format and starts the build. Each write appends the bytes before the base takes them, and
 * each close has the builder write the header for the format fixed at the first opening.
 */
#include "audio/wav_file_device.h"

namespace nerq::audio {

int WavFileWaveDevice::open(unsigned device, const PcmFormat& format, DeviceNotify notify) {
    // While a build runs, only the recorded format may open again; any other format is refused
    // before the base sees it.
    if (builder_.active() && !(format == fileFormat_)) return kBadFormat;
    if (!isOpen() && !builder_.active()) {
        if (!isPlayableFormat(format)) return kBadFormat;
        // A build that cannot start, such as in a missing folder, is reported as a taken device.
        if (!builder_.start(fileName_)) return kDeviceAllocated;
        fileFormat_ = format;
    }
    return NullWaveDevice::open(device, format, std::move(notify));
}

int WavFileWaveDevice::write(const WaveBuffer& buffer) {
    if (!isOpen()) return kDeviceError;
    // A failed append never reaches the base, so no Done event comes for that buffer.
    if (!builder_.append(buffer.data, buffer.size)) return kNoMemory;
    return NullWaveDevice::write(buffer);
}

int WavFileWaveDevice::close() {
    if (!isOpen()) return kDeviceError;
    // The file is finished before the base closes, and the base closes even when publishing fails;
    // only the result changes to kDeviceError.
    const bool published = builder_.finish(fileFormat_.channels, fileFormat_.rate, fileFormat_.bits);
    const int result = NullWaveDevice::close();
    return published ? result : kDeviceError;
}

}  // namespace nerq::audio
