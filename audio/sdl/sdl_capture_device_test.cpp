// Recording on SDL's "disk" driver, which reads what it records from a file.
#include "audio/sdl/sdl_capture_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/audio_test_util.h"

namespace nerq::audio {
namespace {

class DiskCapture : public ::testing::Test {
protected:
    void SetUp() override {
        input = folder.path("voice.raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILE", folder.path("out.raw").c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    stream::TestFolder folder;
    std::string input;
};

TEST_F(DiskCapture, RecordsWhatTheDeviceDeliversUntilStopped) {
    std::string voice(44100, '\0');
    for (std::size_t i = 0; i < voice.size(); ++i) voice[i] = static_cast<char>(i * 7);
    std::ofstream(input, std::ios::binary) << voice;

    SdlCaptureDevice capture;
    ASSERT_EQ(capture.start(44100), "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::uint8_t> recorded;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    recorded = capture.stop();
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    ASSERT_GE(recorded.size(), 2048u);
    EXPECT_EQ(std::string(recorded.begin(), recorded.begin() + 2048), voice.substr(0, 2048));
    EXPECT_TRUE(capture.stop().empty());  // stopped twice: nothing more
}

TEST_F(DiskCapture, AMissingInputIsTheDevicesError) {
    ::setenv("SDL_DISKAUDIOFILEIN", folder.path("missing.raw").c_str(), 1);
    SdlCaptureDevice capture;
    EXPECT_NE(capture.start(44100), "");
    EXPECT_TRUE(capture.stop().empty());
}

// The disk driver hands over silence once its input file has ended, and goes on reading a file
// that is deleted meanwhile: a device that delivers, whatever it delivers, has not failed.
TEST_F(DiskCapture, AnEndedOrDeletedInputIsNoFailure) {
    std::ofstream(input, std::ios::binary) << std::string(4410, '\x55');  // 50 ms
    SdlCaptureDevice capture(std::chrono::milliseconds(300));
    ASSERT_EQ(capture.start(44100), "");
    std::filesystem::remove(input);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));  // well past the limit
    EXPECT_EQ(capture.failure(), "");
    const std::vector<std::uint8_t> recorded = capture.stop();
    ASSERT_GT(recorded.size(), 4410u);
    EXPECT_EQ(recorded[4409], 0x55);
    EXPECT_EQ(recorded.back(), 0);  // silence after the end
    EXPECT_EQ(capture.failure(), "");  // stopped: nothing to report
}

// A device that hangs (here: the disk driver told to wait a second and a half before each
// block) is reported once nothing has come for longer than the limit; what came stays.
TEST_F(DiskCapture, ADeviceThatDeliversNothingHasFailed) {
    std::ofstream(input, std::ios::binary) << std::string(44100, '\x55');
    ::setenv("SDL_DISKAUDIODELAY", "1500", 1);
    SdlCaptureDevice capture(std::chrono::milliseconds(200));
    ASSERT_EQ(capture.start(44100), "");
    EXPECT_EQ(capture.failure(), "");
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(capture.failure(), "vom Aufnahmeger\xE4t kommt kein Ton mehr");
    EXPECT_TRUE(capture.stop().empty());
}

}  // namespace
}  // namespace nerq::audio
