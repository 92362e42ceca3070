/*
 * Tests both time texts by setting a temp file's modification time to a known local time with
 * utimensat and comparing the formatted results. mktime converts that local time, so the expected
 * texts hold in any time zone the test machine uses.
 */
#include "common/env/file_time_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace nerq::env {
namespace {

namespace fs = std::filesystem;

class FileTimeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir);
        std::ofstream(file) << "x";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Sets the last write to the given local time plus `millis`.
    void setLastWrite(int year, int month, int day, int hour, int minute, int second, long millis) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        // -1 lets mktime decide whether daylight saving applies on that date.
        local.tm_isdst = -1;
        // UTIME_OMIT leaves the access time alone; the second entry sets the modification time,
        // with millis scaled to nanoseconds.
        const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&local), millis * 1000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    const fs::path dir = fs::temp_directory_path() / ("nerq_file_time_text_" + std::to_string(::getpid()));
    const std::string file = (dir / "seite.wav").string();
};

TEST_F(FileTimeTextTest, FormatsTheLastWriteInLocalTime) {
    setLastWrite(2024, 3, 5, 14, 7, 9, 123);
    EXPECT_EQ(fileTimeText(file), "05.03.24 14:07:09,123");
    EXPECT_EQ(fileAgeText(file), "05.03.24 14:07:09");

    // Checks zero padding of single-digit milliseconds and of the year 2009 as "09".
    setLastWrite(2009, 12, 31, 23, 59, 58, 7);
    EXPECT_EQ(fileTimeText(file), "31.12.09 23:59:58,007");
}

TEST_F(FileTimeTextTest, MissingFileGivesEmptyText) {
    // The extra suffix names a file that does not exist beside the real one.
    EXPECT_EQ(fileTimeText(file + ".fehlt"), "");
    EXPECT_EQ(fileAgeText(file + ".fehlt"), "");
}

}  // namespace
}  // namespace nerq::env
