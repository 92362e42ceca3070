#pragma once
// The wave device on a real sound output through SDL2 (PulseAudio, PipeWire or ALSA
// underneath). Device numbers are SDL's playback devices; the wave mapper is SDL's default.
// SDL's audio thread pulls the written buffers and reports each one done when it has taken
// all of its bytes; between buffers, and while nothing has been written yet, it plays silence.
#include <deque>
#include <string>

#include "audio/wave_device.h"

namespace nerq::audio {

class SdlWaveDevice final : public WaveDevice {
public:
    SdlWaveDevice() = default;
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

private:
    static void fill(void* self, unsigned char* stream, int length);
    void fill(unsigned char* stream, int length);
    bool initSdl();

    bool sdlReady_ = false;
    std::uint32_t id_ = 0;  // SDL_AudioDeviceID; 0 while closed
    bool started_ = false;
    unsigned char silence_ = 0;
    DeviceNotify notify_;
    // Touched by SDL's audio thread under SDL's device lock.
    std::deque<WaveBuffer> pending_;
    std::size_t consumed_ = 0;  // bytes of pending_.front() already played
    std::string lastSdlError_;
};

}  // namespace nerq::audio
