#pragma once
// Recording through SDL2's audio capture. The samples arrive on SDL's audio thread and are
// kept under a lock until the recording stops.
#include <SDL.h>

#include <mutex>

#include "audio/capture_device.h"

namespace nerq::audio {

class SdlCaptureDevice : public CaptureDevice {
public:
    SdlCaptureDevice() = default;
    ~SdlCaptureDevice() override;
    SdlCaptureDevice(const SdlCaptureDevice&) = delete;
    SdlCaptureDevice& operator=(const SdlCaptureDevice&) = delete;

    std::string start(int rate) override;
    std::vector<std::uint8_t> stop() override;

private:
    static void SDLCALL arrive(void* self, Uint8* stream, int length);
    void close();

    SDL_AudioDeviceID id_ = 0;
    bool sdlReady_ = false;
    std::mutex mutex_;
    std::vector<std::uint8_t> samples_;
};

}  // namespace nerq::audio
