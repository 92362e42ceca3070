#include "audio/waver.h"

#include "common/env/message_box.h"
#include "common/text/codepage.h"

namespace nerq::audio {
namespace {

const std::string& noSoundText() {
    static const std::string text = text::de(
        "Ihr PC ist nicht für Sound-Wiedergabe eingerichtet.\r"
        "Vermutlich ist entweder keine Hardware zur Sound-Wiedergabe vorhanden\r"
        "oder es ist (noch) kein entsprechender Treiber installiert;\r"
        "Mit der momentan vorliegenden Konfiguration können Sie weder\r"
        "Sprache anhören noch Mikrofonaufnahmen machen.");
    return text;
}

constexpr std::size_t kErrorTextLimit = 130;

}  // namespace

int TWaver::OpenWaveOut(bool report) {
    if (deviceFailed_) return kDeviceError;
    const int result = device_.open(deviceToOpen_, format_, notifier());
    if (result == kDeviceOk) {
        open_ = true;
    } else if (report) {
        deviceFailed_ = true;
        reportDeviceError(result, noSoundText());
    }
    return result;
}

bool TWaver::CheckDevice() {
    if (open_) return true;
    const PcmFormat probe{16, 1, 22050};
    const int result = device_.open(deviceToOpen_, probe, [](DeviceEvent, std::uint64_t) {});
    if (result == kBadDeviceId) return false;
    if (result == kDeviceOk) device_.close();
    return true;
}

void TWaver::closeDevice(bool report) {
    if (!open_) return;
    if (playMode_ == TPlayMode::twBuildWavFileD) FinishWavFile();
    const int result = device_.close();
    open_ = false;
    if (result != kDeviceOk && report) reportDeviceError(result, {});
    if (OnPlayStop) OnPlayStop();
}

void TWaver::reportDeviceError(int code, const std::string& text) {
    std::string error = device_.errorText(code);
    if (error.size() > kErrorTextLimit) error.resize(kErrorTextLimit);
    if (open_) device_.reset();
    env::messageBox(text.empty() ? error : text + "\r\r(" + error + ")");
    dropQueue();
    closeDevice(false);
}

// Never waits by running the loop: that would run other handlers (the next command of the
// program) inside this one. A reset device holds no buffer any more, so they are finished
// here; their done reports, still on the way through the loop, then find nothing to finish.
// A device that refuses the reset keeps its buffers; they finish, and the device closes, as
// it reports them done.
void TWaver::Stop() {
    dropQueue();
    if (open_ && device_.reset() != kDeviceOk) return;
    while (!buffers_.empty()) finishBuffer(buffers_.begin());
    closeDevice(true);
}

// The device may call from its own thread; the events run on the loop, in the order they came,
// and not at all once this wave output is gone.
DeviceNotify TWaver::notifier() {
    return [this, events = deviceEvents_](DeviceEvent event, std::uint64_t bufferId) {
        {
            const std::lock_guard lock(events->mutex);
            events->pending.emplace_back(event, bufferId);
            if (events->pending.size() > 1) return;  // a pass of the loop is on its way
        }
        postDeviceEvents();
    };
}

void TWaver::postDeviceEvents() {
    loop_.post([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) deliverDeviceEvents();
    });
}

// Events that the delivered ones set off come in the same pass, after them. An event whose
// handling throws leaves the rest to a pass of their own.
void TWaver::deliverDeviceEvents() {
    DeviceEvents& events = *deviceEvents_;
    for (;;) {
        std::pair<DeviceEvent, std::uint64_t> next;
        {
            const std::lock_guard lock(events.mutex);
            if (events.pending.empty()) return;
            next = events.pending.front();
        }
        try {
            onDeviceEvent(next.first, next.second);
        } catch (...) {
            if (dropDeliveredEvent()) postDeviceEvents();
            throw;
        }
        dropDeliveredEvent();
    }
}

// True when more events are waiting.
bool TWaver::dropDeliveredEvent() {
    const std::lock_guard lock(deviceEvents_->mutex);
    deviceEvents_->pending.pop_front();
    return !deviceEvents_->pending.empty();
}

void TWaver::onDeviceEvent(DeviceEvent event, std::uint64_t bufferId) {
    switch (event) {
    case DeviceEvent::Open: onOpened(); break;
    case DeviceEvent::Done: onDone(bufferId); break;
    case DeviceEvent::Close: onClosed(); break;
    }
}

void TWaver::onOpened() {
    if (!openPending_) return;
    openPending_ = false;
    if (OnOpen) OnOpen(deviceToOpen_);
}

void TWaver::onDone(std::uint64_t bufferId) {
    auto buffer = buffers_.begin();
    while (buffer != buffers_.end() && buffer->id != bufferId) ++buffer;
    if (buffer == buffers_.end()) return;  // already finished by a stop
    if (OnSegPlayStart && buffers_.size() > 1) {
        const int tag = std::next(buffers_.begin())->userData.tag;
        if (tag != lastTag_) {
            lastTag_ = tag;
            OnSegPlayStart(tag);
        }
    }
    const int finishedTag = buffer->userData.tag;
    finishBuffer(buffer);
    if (count_ > 0) {
        if (count_ == 1 && On1Buffer) On1Buffer(finishedTag);
        PlaySegment();
        return;
    }
    closeDevice(true);
    PlaySegment();
    if (On1Buffer) On1Buffer(finishedTag);
}

// The device has closed. Only when nothing is queued and no device has been opened again
// meanwhile is the playing over.
void TWaver::onClosed() {
    if (!queue_.empty() || open_) return;
    if (OnClose) OnClose(deviceToOpen_);
    if (codecInUse_) codecInUse_->Close();
    codecInUse_.reset();
}

void TWaver::finishBuffer(std::list<DeviceBuffer>::iterator buffer) {
    --count_;
    DeviceBuffer done = std::move(*buffer);
    buffers_.erase(buffer);
    if (!done.userData.UserData) done.data = Bytes();
    if (OnPlayDone) OnPlayDone(std::move(done.data), count_, done.userData.UserData);
}

}  // namespace nerq::audio
