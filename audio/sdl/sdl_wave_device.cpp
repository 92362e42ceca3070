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

SdlWaveDevice::SdlWaveDevice(std::chrono::milliseconds keptIdle) : keptIdle_(keptIdle) {}

SdlWaveDevice::~SdlWaveDevice() {
    {
        const std::lock_guard lock(sdlMutex_);
        quitting_ = true;
    }
    idleChanged_.notify_all();
    if (releaser_.joinable()) releaser_.join();
    closeSdlDevice();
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

bool SdlWaveDevice::holdsIdleDevice() {
    const std::lock_guard lock(sdlMutex_);
    return kept_.has_value();
}

int SdlWaveDevice::open(unsigned device, const PcmFormat& format, DeviceNotify notify) {
    if (open_) return kDeviceAllocated;
    if (!initSdl()) return kNoDriver;
    if (!isPlayableFormat(format)) return kBadFormat;
    {
        const std::lock_guard lock(sdlMutex_);
        const bool reusable = kept_ && kept_->device == device && kept_->format == format;
        kept_.reset();
        if (!reusable) {
            closeSdlDevice();
            if (const int code = openSdlDevice(device, format); code != kDeviceOk) return code;
        }
    }
    current_ = {device, format};
    open_ = true;
    started_ = false;
    consumed_ = 0;
    notify_ = std::move(notify);
    notify_(DeviceEvent::Open, 0);
    return kDeviceOk;
}

// With sdlMutex_ held.
int SdlWaveDevice::openSdlDevice(unsigned device, const PcmFormat& format) {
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
    return kDeviceOk;
}

// With sdlMutex_ held, or from the destructor. Waits for SDL's audio thread to end.
void SdlWaveDevice::closeSdlDevice() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    id_ = 0;
}

int SdlWaveDevice::write(const WaveBuffer& buffer) {
    if (!open_) return kDeviceError;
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
    if (!open_) return kDeviceError;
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
    if (!open_) return kDeviceError;
    {
        AudioLock lock(id_);
        if (!pending_.empty()) return kStillPlaying;
    }
    // Once paused, the audio thread no longer calls back: every done report came before this.
    SDL_PauseAudioDevice(id_, 1);
    open_ = false;
    bool wakeReleaser = false;
    {
        const std::lock_guard lock(sdlMutex_);
        kept_ = current_;
        lastClosing_ = std::chrono::steady_clock::now();
        wakeReleaser = releaserWaitsForKept_;
        if (!releaser_.joinable()) releaser_ = std::thread([this] { releaseWhenIdle(); });
    }
    // Only a releaser with nothing to watch is woken: a sound after every click would
    // otherwise wake a thread each time.
    if (wakeReleaser) idleChanged_.notify_all();
    notify_(DeviceEvent::Close, 0);
    return kDeviceOk;
}

// The releasing thread: gives a kept device back once it has been idle for keptIdle_.
void SdlWaveDevice::releaseWhenIdle() {
    std::unique_lock lock(sdlMutex_);
    while (!quitting_) {
        if (!kept_) {
            releaserWaitsForKept_ = true;
            idleChanged_.wait(lock);
            releaserWaitsForKept_ = false;
            continue;
        }
        const auto releaseAt = lastClosing_ + keptIdle_;
        if (std::chrono::steady_clock::now() < releaseAt) {
            idleChanged_.wait_until(lock, releaseAt);
            continue;
        }
        kept_.reset();
        closeSdlDevice();
    }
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
