#pragma once
// The wave output device as the wave output drives it: open in a PCM format, write buffers,
// reset, close. The device tells of its opening, of every finished buffer (in the order
// written) and of its closing through the notification function given at opening, from any
// thread; the wave output moves them onto its main loop. Results are the device codes below,
// 0 for success.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace nerq::audio {

struct PcmFormat {
    int bits = 16;
    int channels = 1;
    std::uint32_t rate = 22050;
    int blockAlign() const { return channels * bits / 8; }
    bool operator==(const PcmFormat&) const = default;
};

// The default device of the system.
constexpr unsigned kWaveMapper = 0xFFFFFFFFu;

enum DeviceCode : int {
    kDeviceOk = 0,
    kDeviceError = 1,
    kBadDeviceId = 2,
    kDeviceAllocated = 4,
    kNoDriver = 6,
    kNoMemory = 7,
    kBadFormat = 32,
    kStillPlaying = 33,
};

// German text of a device code (CP1252).
std::string deviceErrorText(int code);

// The device reads the bytes until it reports the buffer done (or is reset); the writer keeps
// them alive that long.
struct WaveBuffer {
    const char* data = nullptr;
    std::size_t size = 0;
    std::uint64_t id = 0;
};

enum class DeviceEvent { Open, Done, Close };
using DeviceNotify = std::function<void(DeviceEvent event, std::uint64_t bufferId)>;

class WaveDevice {
public:
    virtual ~WaveDevice() = default;
    // Devices beside the default one, numbered from 0.
    virtual unsigned deviceCount() = 0;
    virtual int open(unsigned device, const PcmFormat& format, DeviceNotify notify) = 0;
    virtual int write(const WaveBuffer& buffer) = 0;
    // Gives every written buffer back as done, at once.
    virtual int reset() = 0;
    // kStillPlaying while buffers are out.
    virtual int close() = 0;
    virtual std::string errorText(int code) const { return deviceErrorText(code); }
};

// True for a format the devices accept: 8 or 16 bits, 1 or 2 channels, 1000 to 192000 Hz.
bool isPlayableFormat(const PcmFormat& format);

}  // namespace nerq::audio
