// The real SDL path on SDL's "disk" driver, which writes what it plays into a file.
#include "audio/sdl/sdl_wave_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include "audio/audio_test_util.h"

namespace nerq::audio {
namespace {

class DiskDriver : public ::testing::Test {
protected:
    void SetUp() override {
        output = folder.path("disk.raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // A millisecond per callback: quick, and no busy loop while a closed device is kept.
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    stream::TestFolder folder;
    std::string output;
};

TEST_F(DiskDriver, TheDeviceWritesThePcmQueuedAndClosesWhenDone) {
    loop::SimpleLoop loop;
    auto device = std::make_unique<SdlWaveDevice>();
    auto waver = std::make_unique<TWaver>(loop, *device);
    std::vector<std::string> events;
    waver->OnOpen = [&](unsigned) { events.push_back("open"); };
    waver->OnPlayStop = [&] { events.push_back("stop"); };
    waver->OnClose = [&](unsigned) {
        events.push_back("close");
        loop.quit();
    };
    // Two buffers at 48000 Hz stereo, without zero bytes: SDL plays silence (zeros) whenever the
    // queue runs dry, which its disk driver, writing as fast as it can, makes happen at random.
    std::string data = pattern(100000);
    std::replace(data.begin(), data.end(), '\0', '\1');
    const std::string file = folder.write("a.wav", wavFile(2, 48000, 16, data));
    ASSERT_TRUE(waver->PlayFile(file, 1));
    const auto guard = loop.startTimer(std::chrono::seconds(20), [&] { loop.quit(1); }, false);
    ASSERT_EQ(loop.run(), 0) << "the disk device did not finish";
    loop.stopTimer(guard);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "stop", "close"}));
    // SDL writes its file after the last buffer was handed over, through a stdio buffer, until
    // the device is given back: only then is the file complete.
    waver.reset();
    device.reset();
    // The sound whole and in order; around and between its buffers only the silence SDL writes
    // while the device is open but has nothing to play.
    std::string written = readFile(output);
    std::erase(written, '\0');
    EXPECT_EQ(written, data);
}

TEST_F(DiskDriver, ResetGivesBackEveryBufferAndUnknownDevicesAreRefused) {
    SdlWaveDevice device;
    std::vector<std::uint64_t> done;
    int closes = 0;
    auto notify = [&](DeviceEvent event, std::uint64_t id) {
        if (event == DeviceEvent::Done) done.push_back(id);
        closes += event == DeviceEvent::Close;
    };
    EXPECT_EQ(device.open(device.deviceCount() + 5, {16, 1, 22050}, notify), kBadDeviceId);
    EXPECT_EQ(device.open(kWaveMapper, {24, 1, 22050}, notify), kBadFormat);
    ASSERT_EQ(device.open(kWaveMapper, {16, 1, 22050}, notify), kDeviceOk);
    const Bytes big(22050 * 2 * 10, 0);  // ten seconds: still playing when reset
    ASSERT_EQ(device.write({big.data(), big.size(), 1}), kDeviceOk);
    ASSERT_EQ(device.write({big.data(), 0, 2}), kDeviceOk);
    EXPECT_EQ(device.close(), kStillPlaying);
    EXPECT_EQ(device.reset(), kDeviceOk);
    EXPECT_EQ(done, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(device.close(), kDeviceOk);
    EXPECT_EQ(closes, 1);
}

// Closing keeps SDL's device for a quick reopening in the same format; another format gets a
// device of its own; an idle device is given back after the time asked for.
TEST_F(DiskDriver, AClosedDeviceIsTakenUpAgainAndGivenBackWhenIdle) {
    SdlWaveDevice device(std::chrono::seconds(1));  // long enough for a loaded machine
    std::atomic<int> done = 0, opens = 0, closes = 0;
    auto notify = [&](DeviceEvent event, std::uint64_t) {
        done += event == DeviceEvent::Done;
        opens += event == DeviceEvent::Open;
        closes += event == DeviceEvent::Close;
    };
    std::string data = pattern(5000);
    std::replace(data.begin(), data.end(), '\0', '\1');
    const auto playAndClose = [&](const PcmFormat& format) {
        ASSERT_EQ(device.open(kWaveMapper, format, notify), kDeviceOk);
        const int before = done;
        ASSERT_EQ(device.write({data.data(), data.size(), 1}), kDeviceOk);
        for (int i = 0; i < 500 && done == before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(done, before + 1) << "the buffer was not played";
        ASSERT_EQ(device.close(), kDeviceOk);
    };
    playAndClose({16, 1, 22050});
    EXPECT_TRUE(device.holdsIdleDevice());
    playAndClose({16, 1, 22050});
    // SDL's file is complete only once the device is given back.
    const auto waitUntilGivenBack = [&] {
        for (int i = 0; i < 500 && device.holdsIdleDevice(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_FALSE(device.holdsIdleDevice());
    };
    waitUntilGivenBack();
    // The same SDL device played both: its file was not started anew.
    std::string twice = readFile(output);
    std::erase(twice, '\0');
    EXPECT_EQ(twice, data + data);
    EXPECT_EQ(device.open(kWaveMapper, {16, 1, 22050}, notify), kDeviceOk);
    EXPECT_EQ(device.open(kWaveMapper, {16, 1, 22050}, notify), kDeviceAllocated);
    EXPECT_FALSE(device.holdsIdleDevice());
    EXPECT_EQ(device.close(), kDeviceOk);
    playAndClose({16, 2, 44100});
    EXPECT_EQ((std::array<int, 2>{opens, closes}), (std::array<int, 2>{4, 4}));
    waitUntilGivenBack();
    // Each time the same bytes, and silence around them; the last device reopened the file.
    std::string written = readFile(output);
    std::erase(written, '\0');
    EXPECT_EQ(written, data);
}

TEST_F(DiskDriver, TerminationSignalsStillEndTheProgramOnceTheDeviceIsUp) {
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                SdlWaveDevice device;
                device.open(kWaveMapper, {16, 1, 22050}, [](DeviceEvent, std::uint64_t) {});
                std::raise(signal);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(signal), "")
            << "signal " << signal;
    }
}

}  // namespace
}  // namespace nerq::audio
