#pragma once
// The queue of the wave output: segments of sound waiting for the device.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "audio/bytes.h"
#include "audio/codec.h"
#include "audio/wave_device.h"

namespace nerq::audio {

// A caller's object travelling with a buffer: when set, the buffer is not freed after playing
// but handed to the caller together with it.
using UserObject = std::shared_ptr<void>;

struct TPlaySegUserData {
    UserObject UserData;
    int tag = 0;
};

enum class SegKind : std::uint8_t { Silence = 0, Memory = 1, FilePart = 2 };

struct TPlaySeg {
    int bits = 16;
    int channels = 1;
    std::uint32_t rate = 22050;
    SegKind kind = SegKind::Silence;
    std::int64_t fileOffset = 0;
    std::string fileName;  // cleared when loaded
    Bytes data;            // the sound once allocated or loaded
    std::int64_t length = 0;
    TPlaySegUserData userData;
    std::shared_ptr<TCodec> codec;
    std::int64_t decodedLimit = 0;  // decoded bytes still wanted; 0 or less = all
    int tag = 0;
    bool first = true;  // first part of its sound

    PcmFormat format() const { return {bits, channels, rate}; }
};

class TPlayQueue {
public:
    // Receives the buffer of a removed segment whose user data carries an object.
    using HandOver = std::function<void(Bytes data, const UserObject& userData)>;
    explicit TPlayQueue(HandOver handOver) : handOver_(std::move(handOver)) {}

    bool empty() const { return segments_.empty(); }
    std::size_t size() const { return segments_.size(); }
    TPlaySeg& front() { return segments_.front(); }
    TPlaySeg& back() { return segments_.back(); }
    void pushBack(TPlaySeg seg) { segments_.push_back(std::move(seg)); }
    void pushFront(TPlaySeg seg) { segments_.push_front(std::move(seg)); }
    // Takes the first segment out whole, data and all.
    TPlaySeg takeFront();
    // Removes the first segment: a buffer it still holds goes to its user object's owner or is
    // freed; its codec reference is released.
    void removeFront();
    void clear();

private:
    std::deque<TPlaySeg> segments_;
    HandOver handOver_;
};

}  // namespace nerq::audio
