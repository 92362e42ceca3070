#pragma once
// The wave device on a real sound output through SDL2 (PulseAudio, PipeWire or ALSA
// underneath). Device numbers are SDL's playback devices; the wave mapper is SDL's default.
// SDL's audio thread pulls the written buffers and reports each one done when it has taken
// all of its bytes; between buffers, and while nothing has been written yet, it plays silence.
//
// SDL takes about a tenth of a second to close a device (it lets the sound drain), which would
// stall the caller at every stop and at the end of every sound. So close() only pauses the
// SDL device and keeps it, and the next open() in the same format takes it up again at once;
// a helper thread gives it back to the system after a few idle seconds.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "audio/wave_device.h"

namespace nerq::audio {

class SdlWaveDevice final : public WaveDevice {
public:
    explicit SdlWaveDevice(std::chrono::milliseconds keptIdle = std::chrono::seconds(5));
    ~SdlWaveDevice() override;
    SdlWaveDevice(const SdlWaveDevice&) = delete;
    SdlWaveDevice& operator=(const SdlWaveDevice&) = delete;

    unsigned deviceCount() override;
    int open(unsigned device, const PcmFormat& format, DeviceNotify notify) override;
    int write(const WaveBuffer& buffer) override;
    int reset() override;
    int close() override;

    // SDL's name of a playback device, empty for a number it does not know.
    std::string deviceName(unsigned device);
    // SDL's own words on the last failure, for logs.
    const std::string& lastSdlError() const { return lastSdlError_; }
    // True while a closed device is still held for a quick reopening (for tests).
    bool holdsIdleDevice();

private:
    struct Kept {
        unsigned device;
        PcmFormat format;
    };
    static void fill(void* self, unsigned char* stream, int length);
    void fill(unsigned char* stream, int length);
    bool initSdl();
    int openSdlDevice(unsigned device, const PcmFormat& format);
    void releaseWhenIdle();
    void closeSdlDevice();

    bool sdlReady_ = false;
    bool open_ = false;  // between a successful open() and close()
    bool started_ = false;
    unsigned char silence_ = 0;
    DeviceNotify notify_;
    Kept current_{kWaveMapper, {}};  // what the open device was opened for
    std::string lastSdlError_;

    // Shared with the releasing thread: the SDL device and, while closed, what it was opened for.
    std::mutex sdlMutex_;
    std::condition_variable idleChanged_;
    std::uint32_t id_ = 0;  // SDL_AudioDeviceID; 0 when there is none
    std::optional<Kept> kept_;
    std::chrono::steady_clock::time_point lastClosing_;  // the idle time began then
    bool releaserWaitsForKept_ = false;  // else it looks again when the idle time may be over
    bool quitting_ = false;
    const std::chrono::milliseconds keptIdle_;
    std::thread releaser_;

    // Touched by SDL's audio thread under SDL's device lock.
    std::deque<WaveBuffer> pending_;
    std::size_t consumed_ = 0;  // bytes of pending_.front() already played
};

}  // namespace nerq::audio
