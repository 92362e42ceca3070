#include "speech/sound_file_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/watch/watch_test_util.h"

namespace nerq::speech {
namespace {

namespace fs = std::filesystem;

void write(const std::string& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(bytes, 'x');
    platform::testing::letTheWatchNotice();
}

std::string located(SoundFileCache& cache, const std::string& first, const std::string& second) {
    const SoundFileCache::Found& found = cache.locate(first, second);
    return fs::path(found.path).parent_path().filename().string() + " " + (found.exists ? "da " : "fehlt ") +
           std::to_string(found.size);
}

// The sound file beside the index files wins over the one in the second folder; every change on
// disk (made, grown, replaced by a rename, removed, a folder in its place) shows in the next answer.
TEST(SoundFileCache, FollowsTheFilesOnDiskFromCallToCall) {
    std::string folder = (fs::temp_directory_path() / "nerq-sound-cache-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    fs::create_directories(folder + "/aix");
    fs::create_directories(folder + "/rso");
    const std::string first = folder + "/aix/WB00.rso", second = folder + "/rso/WB00.rso";
    SoundFileCache cache;

    EXPECT_EQ(located(cache, first, second), "rso fehlt -1");
    write(second, 10);
    EXPECT_EQ(located(cache, first, second), "rso da 10");
    EXPECT_EQ(located(cache, first, second), "rso da 10");
    write(first, 20);
    EXPECT_EQ(located(cache, first, second), "aix da 20");
    write(first, 30);
    EXPECT_EQ(located(cache, first, second), "aix da 30");
    write(folder + "/aix/new.tmp", 40);
    fs::rename(folder + "/aix/new.tmp", first);
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(located(cache, first, second), "aix da 40");
    fs::remove(first);
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(located(cache, first, second), "rso da 10");
    fs::create_directories(first);  // a folder by the file's name is no sound file
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(located(cache, first, second), "rso da 10");
    // Another second candidate for the same first one is looked at anew.
    EXPECT_EQ(located(cache, first, folder + "/rso/other.rso"), "rso fehlt -1");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace nerq::speech
