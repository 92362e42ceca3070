#pragma once
// Test support: a wave device that records what it is given, in order, and finishes buffers
// only when the test says so, as a slow real device would.
#include <deque>
#include <string>
#include <vector>

#include "audio/wave_device.h"

namespace nerq::audio {

class FakeWaveDevice : public WaveDevice {
public:
    struct Call {
        std::string what;  // "open", "write", "reset", "close"
        PcmFormat format;  // open
        Bytes data;        // write: a copy of the bytes
    };

    unsigned deviceCount() override { return devices; }
    int open(unsigned device, const PcmFormat& format, DeviceNotify notify) override {
        calls.push_back({"open", format, {}});
        if (openResult != kDeviceOk) return openResult;
        if (device != kWaveMapper && device >= devices) return kBadDeviceId;
        notify_ = std::move(notify);
        isOpen = true;
        notify_(DeviceEvent::Open, 0);
        return kDeviceOk;
    }
    int write(const WaveBuffer& buffer) override {
        calls.push_back({"write", {}, Bytes(buffer.data, buffer.data + buffer.size)});
        if (writeResult != kDeviceOk) return writeResult;
        pending.push_back(buffer.id);
        maxPending = std::max(maxPending, pending.size());
        return kDeviceOk;
    }
    int reset() override {
        calls.push_back({"reset", {}, {}});
        while (!pending.empty()) completeOne();
        return kDeviceOk;
    }
    int close() override {
        calls.push_back({"close", {}, {}});
        if (!pending.empty()) return kStillPlaying;
        isOpen = false;
        notify_(DeviceEvent::Close, 0);
        return kDeviceOk;
    }
    // The device has played its oldest buffer.
    bool completeOne() {
        if (pending.empty()) return false;
        const std::uint64_t id = pending.front();
        pending.pop_front();
        notify_(DeviceEvent::Done, id);
        return true;
    }

    std::vector<Bytes> writes() const {
        std::vector<Bytes> out;
        for (const Call& call : calls)
            if (call.what == "write") out.push_back(call.data);
        return out;
    }
    std::vector<std::string> sequence() const {
        std::vector<std::string> out;
        for (const Call& call : calls) out.push_back(call.what);
        return out;
    }

    unsigned devices = 1;
    int openResult = kDeviceOk;
    int writeResult = kDeviceOk;
    bool isOpen = false;
    std::deque<std::uint64_t> pending;
    std::size_t maxPending = 0;
    std::vector<Call> calls;

private:
    DeviceNotify notify_;
};

}  // namespace nerq::audio
