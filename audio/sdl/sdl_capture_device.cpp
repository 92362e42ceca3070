/*
 * Records 16-bit mono at the caller's rate: start opens SDL's default capture device with arrive
 * as callback, which appends bytes under the mutex and stamps the arrival time; failure reads that
 * stamp and the device status, and stop closes the device and returns the bytes.
 */
#include "audio/sdl/sdl_capture_device.h"

#include "common/text/codepage.h"

namespace nerq::audio {
namespace {

constexpr int kBufferSamples = 1024;
// An hour of 16-bit mono at 44100 Hz; a recording left running longer keeps its first hour.
constexpr std::size_t kMaxBytes = 3600u * 44100u * 2u;

}  // namespace

SdlCaptureDevice::~SdlCaptureDevice() {
    close();
    if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlCaptureDevice::start(int rate) {
    // A second start drops the device opened before, and its samples are cleared below.
    close();
    if (!sdlReady_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
        sdlReady_ = true;
    }
    {
        std::lock_guard lock(mutex_);
        samples_.clear();
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16LSB;
    want.channels = 1;
    want.samples = kBufferSamples;
    want.callback = &SdlCaptureDevice::arrive;
    want.userdata = this;
    SDL_AudioSpec have{};
    id_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);  // SDL converts to what we asked for
    if (id_ == 0) return SDL_GetError();
    // Stamped before unpausing so the stall limit counts from the start, not from a zero time.
    lastArrival_ = Clock::now().time_since_epoch().count();
    SDL_PauseAudioDevice(id_, 0);
    return {};
}

std::string SdlCaptureDevice::failure() {
    // Stopped or never started: nothing to report.
    if (id_ == 0) return {};
    if (SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED)
        return text::de("das Aufnahmegerät ist nicht mehr verfügbar");
    const Clock::time_point last{Clock::duration{lastArrival_.load()}};
    if (Clock::now() - last > stallLimit_) return text::de("vom Aufnahmegerät kommt kein Ton mehr");
    return {};
}

std::vector<std::uint8_t> SdlCaptureDevice::stop() {
    close();
    std::lock_guard lock(mutex_);
    // The moved-from vector is left empty, so a second stop returns nothing.
    return std::move(samples_);
}

void SdlCaptureDevice::close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);  // waits for a callback that is running
    id_ = 0;
}

void SDLCALL SdlCaptureDevice::arrive(void* self, Uint8* stream, int length) {
    auto& device = *static_cast<SdlCaptureDevice*>(self);
    device.lastArrival_ = Clock::now().time_since_epoch().count();
    std::lock_guard lock(device.mutex_);
    // Once the hour is full, room is zero and later blocks are dropped; with 100 bytes of room and
    // a 2048-byte block, only 100 are kept.
    const std::size_t room = kMaxBytes - std::min(kMaxBytes, device.samples_.size());
    const std::size_t taken = std::min(room, static_cast<std::size_t>(std::max(length, 0)));
    device.samples_.insert(device.samples_.end(), stream, stream + taken);
}

}  // namespace nerq::audio
