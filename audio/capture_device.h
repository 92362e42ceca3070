#pragma once
// A sound input that records 16-bit mono samples until it is stopped: the learner's voice.
#include <cstdint>
#include <string>
#include <vector>

namespace nerq::audio {

class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    // Starts recording at `rate` samples a second; empty when it runs, else the device's own
    // text of what went wrong.
    virtual std::string start(int rate) = 0;
    // Stops and hands over what was recorded: 16-bit little-endian mono samples.
    virtual std::vector<std::uint8_t> stop() = 0;
    // While recording: empty as long as the device delivers, else a German text of what went
    // wrong (the device went away, or no sound has come for a while). stop() still hands over
    // what came before.
    virtual std::string failure() = 0;
};

}  // namespace nerq::audio
