#pragma once
// Whether this machine can play sound at all: asked when the learner switches sound on.
#include "audio/wave_device.h"

namespace nerq::testara {

// True when the default output of `device` opens for plain 16-bit mono sound; it is closed
// again at once.
bool hasWaveOutput(audio::WaveDevice& device);

}  // namespace nerq::testara
