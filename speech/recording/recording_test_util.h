#pragma once
// Test support for the recordings: a capture device that records what it is told to, and a
// fixture of a page's recording folder with a folder outside it that nothing may touch.
#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "audio/capture_device.h"

namespace nerq::speech::recording::testing {

namespace fs = std::filesystem;

// Hands over as many bytes as it is told to have recorded, fails to start when told to, and
// reports `broken` once started.
class FakeCapture : public audio::CaptureDevice {
public:
    std::string startFailure;
    std::string broken;
    std::size_t recordedBytes = 0;
    int starts = 0;
    int stops = 0;
    std::string start(int rate) override {
        EXPECT_EQ(rate, 44100);
        ++starts;
        running_ = startFailure.empty();
        return startFailure;
    }
    std::vector<std::uint8_t> stop() override {
        ++stops;
        running_ = false;
        return std::vector<std::uint8_t>(recordedBytes, 0x11);
    }
    std::string failure() override { return running_ ? broken : std::string(); }

private:
    bool running_ = false;
};

inline constexpr std::size_t kBytesPerMs = 88;  // 16-bit mono at 44100 Hz, rounded down

class RecordingFolder : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("nerq_rec_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path rec = root / "rec";
    fs::path outside = root / "outside";

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(rec);
        fs::create_directories(outside);
    }
    void TearDown() override {
        for (const fs::path& folder : {rec, outside})
            if (fs::exists(folder)) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    static void write(const fs::path& file, std::time_t modified = 0, const std::string& content = "RIFF") {
        std::ofstream(file, std::ios::binary) << content;
        if (modified) {
            const utimbuf times{modified, modified};
            ::utime(file.c_str(), &times);
        }
    }
    static std::string fileText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in a folder, sorted; temporaries left behind would show here.
    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Rights that ignore a read-only folder (root) make a read-only case meaningless.
    static bool rightsIgnoreModes(const fs::path& readOnlyFolder) { return ::access(readOnlyFolder.c_str(), W_OK) == 0; }
};

}  // namespace nerq::speech::recording::testing
