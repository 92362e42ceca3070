// The file watch: every way a file can change is reported, a file beside it is not, and a path
// it cannot watch is handed back to its caller now and then.
#include "platform/watch/file_watch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace nerq::platform {
namespace {

namespace fs = std::filesystem;

class FileWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "nerq-watch-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        write("data.txt", "eins");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << text;
    }

    // The watch may take its event a moment after the change; the test waits for it, up to
    // a generous bound, and never measures how long it took.
    static bool noticed(FileWatch& watch, const std::string& path) {
        for (int i = 0; i < 500; ++i) {
            if (watch.mayHaveChanged(path)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    fs::path folder_;
};

TEST_F(FileWatchTest, EveryKindOfChangeIsNoticed) {
    const std::string data = path("data.txt");
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"written", [&] { write("data.txt", "zwei"); }},
        {"replaced by a rename", [&] { write("new.tmp", "drei"); fs::rename(path("new.tmp"), data); }},
        {"deleted", [&] { fs::remove(data); }},
        {"made anew", [&] { write("data.txt", "vier"); }},
        {"time changed", [&] { fs::last_write_time(data, fs::file_time_type::clock::now() - std::chrono::hours(1)); }},
    };
    FileWatch watch;
    for (const auto& [what, change] : changes) {
        watch.watch(data);
        EXPECT_FALSE(watch.mayHaveChanged(data)) << what;
        change();
        EXPECT_TRUE(noticed(watch, data)) << what;
        EXPECT_TRUE(watch.mayHaveChanged(data)) << what << ": stays changed until watched again";
    }
}

TEST_F(FileWatchTest, AFileBesideItChangesNothing) {
    FileWatch watch;
    const std::string data = path("data.txt");
    watch.watch(data);
    write("other.txt", "x");
    fs::rename(path("other.txt"), path("third.txt"));
    fs::remove(path("third.txt"));
    EXPECT_FALSE(watch.mayHaveChanged(data));
}

TEST_F(FileWatchTest, UnwatchedAndUnwatchablePathsAreLeftToTheCaller) {
    FileWatch watch;
    EXPECT_TRUE(watch.mayHaveChanged(path("data.txt")));  // never watched
    const std::string nowhere = path("missing-folder/data.txt");
    watch.watch(nowhere);
    EXPECT_TRUE(noticed(watch, nowhere));  // after the fallback interval at the latest
    watch.watch(path("data.txt"));
    watch.clear();
    EXPECT_TRUE(watch.mayHaveChanged(path("data.txt")));
}

}  // namespace
}  // namespace nerq::platform
