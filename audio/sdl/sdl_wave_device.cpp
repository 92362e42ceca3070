#include "audio/sdl/sdl_wave_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace nerq::audio {
namespace {

// Frames per SDL callback: about 23 ms at 44100 Hz, small enough for quick tag reports.
constexpr Uint16 kCallbackFrames = 1024;

class AudioLock {
public:
    explicit AudioLock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
    ~AudioLock() { SDL_UnlockAudioDevice(id_); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    SDL_AudioDeviceID id_;
};

}  // namespace

SdlWaveDevice::~SdlWaveDevice() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlWaveDevice::initSdl() {
    if (!sdlReady_) {
        // Else SDL turns SIGINT and SIGTERM into quit events that nobody reads, and Ctrl+C or
        // kill no longer end the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdlReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!sdlReady_) lastSdlError_ = SDL_GetError();
    }
    return sdlReady_;
}

unsigned SdlWaveDevice::deviceCount() {
    if (!initSdl()) return 0;
    return unsigned(std::max(SDL_GetNumAudioDevices(0), 0));
}

std::string SdlWaveDevice::deviceName(unsigned device) {
    if (!initSdl() || device >= deviceCount()) return {};
    const char* name = SDL_GetAudioDeviceName(int(device), 0);
    return name != nullptr ? name : "";
}

int SdlWaveDevice::open(unsigned device, const PcmFormat& format, DeviceNotify notify) {
    if (id_ != 0) return kDeviceAllocated;
    if (!initSdl()) return kNoDriver;
    if (!isPlayableFormat(format)) return kBadFormat;
    std::string name;
    if (device != kWaveMapper) {
        name = deviceName(device);
        if (name.empty()) return kBadDeviceId;
    }
    SDL_AudioSpec want{};
    want.freq = int(format.rate);
    want.format = format.bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    want.channels = Uint8(format.channels);
    want.samples = kCallbackFrames;
    want.callback = &SdlWaveDevice::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    id_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &want, &have, 0);
    if (id_ == 0) {
        lastSdlError_ = SDL_GetError();
        return kDeviceAllocated;
    }
    silence_ = have.silence;
    started_ = false;
    consumed_ = 0;
    notify_ = std::move(notify);
    notify_(DeviceEvent::Open, 0);
    return kDeviceOk;
}

int SdlWaveDevice::write(const WaveBuffer& buffer) {
    if (id_ == 0) return kDeviceError;
    {
        AudioLock lock(id_);
        pending_.push_back(buffer);
    }
    if (!started_) {
        SDL_PauseAudioDevice(id_, 0);
        started_ = true;
    }
    return kDeviceOk;
}

int SdlWaveDevice::reset() {
    if (id_ == 0) return kDeviceError;
    std::deque<WaveBuffer> dropped;
    {
        AudioLock lock(id_);
        dropped.swap(pending_);
        consumed_ = 0;
    }
    for (const WaveBuffer& buffer : dropped) notify_(DeviceEvent::Done, buffer.id);
    return kDeviceOk;
}

int SdlWaveDevice::close() {
    if (id_ == 0) return kDeviceError;
    {
        AudioLock lock(id_);
        if (!pending_.empty()) return kStillPlaying;
    }
    // Waits for the audio thread, so every done report comes before the closing one.
    SDL_CloseAudioDevice(id_);
    id_ = 0;
    notify_(DeviceEvent::Close, 0);
    return kDeviceOk;
}

void SdlWaveDevice::fill(void* self, unsigned char* stream, int length) {
    static_cast<SdlWaveDevice*>(self)->fill(stream, length);
}

// SDL's audio thread, with the device lock held.
void SdlWaveDevice::fill(unsigned char* stream, int length) {
    auto wanted = std::size_t(length);
    while (wanted > 0 && !pending_.empty()) {
        const WaveBuffer& buffer = pending_.front();
        const std::size_t take = std::min(wanted, buffer.size - consumed_);
        std::memcpy(stream, buffer.data + consumed_, take);
        stream += take;
        wanted -= take;
        consumed_ += take;
        if (consumed_ == buffer.size) {
            notify_(DeviceEvent::Done, buffer.id);
            pending_.pop_front();
            consumed_ = 0;
        }
    }
    std::memset(stream, silence_, wanted);
}

}  // namespace nerq::audio
