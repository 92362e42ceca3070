#include "apps/testara/wave_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "audio/sdl/sdl_wave_device.h"

namespace nerq::testara {
namespace {

// SDL reads its driver name when the device first starts it; a driver that cannot be opened
// stands for a machine without a sound card.
TEST(WaveOutput, AnswersFromTheSoundDriver) {
    const struct {
        const char* driver;
        bool playable;
    } cases[] = {{"dummy", true}, {"kein_solcher_treiber", false}, {"dummy", true}};
    for (const auto& c : cases) {
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        audio::SdlWaveDevice device;
        EXPECT_EQ(hasWaveOutput(device), c.playable) << c.driver;
        // The check leaves the device closed, free for the program's own sounds.
        EXPECT_EQ(device.open(audio::kWaveMapper, audio::PcmFormat{}, [](audio::DeviceEvent, std::uint64_t) {}) ==
                      audio::kDeviceOk,
                  c.playable)
            << c.driver;
        device.close();
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace nerq::testara
