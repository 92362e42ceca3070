#pragma once
// Recording through SDL2's audio capture. The samples arrive on SDL's audio thread and are
// kept under a lock until the recording stops. SDL tells of a device that fails only by its
// status (and goes on handing over silence); one that hangs it does not tell of at all, so a
// recording also counts as failed when no samples have come for a while.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include "audio/capture_device.h"

namespace nerq::audio {

inline constexpr std::chrono::milliseconds kCaptureStallLimit{2000};

class SdlCaptureDevice : public CaptureDevice {
public:
    explicit SdlCaptureDevice(std::chrono::milliseconds stallLimit = kCaptureStallLimit) : stallLimit_(stallLimit) {}
    ~SdlCaptureDevice() override;
    SdlCaptureDevice(const SdlCaptureDevice&) = delete;
    SdlCaptureDevice& operator=(const SdlCaptureDevice&) = delete;

    std::string start(int rate) override;
    std::vector<std::uint8_t> stop() override;
    std::string failure() override;

private:
    using Clock = std::chrono::steady_clock;
    static void SDLCALL arrive(void* self, Uint8* stream, int length);
    void close();

    const std::chrono::milliseconds stallLimit_;
    SDL_AudioDeviceID id_ = 0;
    bool sdlReady_ = false;
    std::mutex mutex_;
    std::vector<std::uint8_t> samples_;
    std::atomic<Clock::rep> lastArrival_{0};  // when samples last came (or the start)
};

}  // namespace nerq::audio
