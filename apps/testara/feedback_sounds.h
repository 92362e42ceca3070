#pragma once
// The feedback sounds of the player, played in the program through the wave output: a
// "<name>.wav" found in the wave path or the working folder, else the built-in sound. Without
// a wave output device the terminal bell rings instead, except for "OK".
#include <memory>
#include <string>

#include "audio/wave_device.h"
#include "audio/waver.h"
#include "platform/loop/event_loop.h"

namespace nerq::testara {

class FeedbackSounds {
public:
    // `wavePath`: folders separated by ";", searched before `workDir`.
    FeedbackSounds(loop::EventLoop& loop, audio::WaveDevice& device, std::string wavePath, std::string workDir);

    void play(const std::string& name);

    // "<name>.wav" in the wave path or the working folder, empty when there is none.
    std::string soundFile(const std::string& name) const;

private:
    audio::TWaver waver_;
    std::string wavePath_;
    std::string workDir_;
    bool hasDevice_;
};

}  // namespace nerq::testara
