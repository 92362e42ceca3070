/*
 * Tests the WAV file device: played bytes land in the file, and the base reports Open, Done and
 * Close events. A later opening in another format is refused, while one in the same format extends
 * the same file. A path in a missing folder fails at opening. Starting a build removes stale work
 * files of the same target only.
 */
#include "audio/wav_file_device.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "audio/audio_test_util.h"

namespace nerq::audio {
namespace {

TEST(WavFileWaveDevice, WritesWhatItPlaysAndKeepsOneFormat) {
    stream::TestFolder folder;
    const std::string target = folder.path("played.wav");
    WavFileWaveDevice device(target);
    std::vector<DeviceEvent> events;
    auto notify = [&](DeviceEvent event, std::uint64_t) { events.push_back(event); };
    ASSERT_EQ(device.open(kWaveMapper, {16, 2, 44100}, notify), kDeviceOk);
    const std::string a = pattern(400);
    // b holds bytes 400 to 799 of an 800-byte pattern, so the file must join two separate writes
    // in order.
    const std::string b = pattern(800).substr(400);
    ASSERT_EQ(device.write({a.data(), a.size(), 1}), kDeviceOk);
    ASSERT_EQ(device.write({b.data(), b.size(), 2}), kDeviceOk);
    ASSERT_EQ(device.close(), kDeviceOk);
    EXPECT_EQ(readFile(target), wavFile(2, 44100, 16, a + b));
    EXPECT_EQ(events, (std::vector<DeviceEvent>{DeviceEvent::Open, DeviceEvent::Done, DeviceEvent::Done,
                                                DeviceEvent::Close}));
    // The device is closed here, but the build still holds its format, so a mono 22050 Hz opening
    // is refused.
    EXPECT_EQ(device.open(kWaveMapper, {16, 1, 22050}, notify), kBadFormat);
    ASSERT_EQ(device.open(kWaveMapper, {16, 2, 44100}, notify), kDeviceOk);  // the same format goes on
    ASSERT_EQ(device.write({a.data(), a.size(), 3}), kDeviceOk);
    ASSERT_EQ(device.close(), kDeviceOk);
    // The reopened build keeps a and b and gains a, and the header is rewritten for the longer
    // data.
    EXPECT_EQ(readFile(target), wavFile(2, 44100, 16, a + b + a));
    WavFileWaveDevice nowhere("/proc/no-such-place/x.wav");
    // The folder does not exist, so the builder cannot start and opening fails.
    EXPECT_NE(nowhere.open(kWaveMapper, {16, 1, 22050}, notify), kDeviceOk);
}

TEST(WavFileWaveDevice, AStartRemovesTheWorkFilesOfAKilledBuildOfTheSameFile) {
    stream::TestFolder folder;
    const std::string stale = folder.write(".played.wav.Ab12Cd", "half");
    const std::string fresh = folder.write(".played.wav.Ef34Gh", "another build at work");
    const std::string other = folder.write(".other.wav.Ij56Kl", "not ours");
    // Only stale and other are backdated by two minutes; fresh keeps the current time and counts
    // as a build still at work.
    for (const auto& file : {stale, other}) stream::setModificationTime(file, std::time(nullptr) - 120);
    WavFileWaveDevice device(folder.path("played.wav"));
    ASSERT_EQ(device.open(kWaveMapper, {16, 1, 22050}, [](DeviceEvent, std::uint64_t) {}), kDeviceOk);
    // Old, and named after played.wav, so the start removes it.
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    // Old but named after another target, so it stays.
    EXPECT_TRUE(std::filesystem::exists(other));
    ASSERT_EQ(device.close(), kDeviceOk);
}

}  // namespace
}  // namespace nerq::audio
