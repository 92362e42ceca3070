/*
 * Tests the packed file time. It checks round trips of local fields with two-second rounding,
 * negative values after 2043 and clamping outside 1980..2107. It also checks second differences
 * across month ends and fileTime for a file, a folder and a missing path.
 */
#include "common/stream/file_time.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"

namespace nerq::stream {
namespace {

void expectFields(const DosDateTime& t, int year, int month, int day, int hour, int minute, int second) {
    EXPECT_EQ(t.year, year);
    EXPECT_EQ(t.month, month);
    EXPECT_EQ(t.day, day);
    EXPECT_EQ(t.hour, hour);
    EXPECT_EQ(t.minute, minute);
    EXPECT_EQ(t.second, second);
}

TEST(FileTimeTest, PackedTimeKeepsLocalFieldsInTwoSecondSteps) {
    const struct {
        int year, month, day, hour, minute, second, packedSecond;
    } cases[] = {
        {1980, 1, 1, 0, 0, 0, 0},        {2000, 2, 29, 12, 0, 1, 0},      {2021, 6, 15, 13, 45, 58, 58},
        {2021, 6, 15, 13, 45, 59, 58},   {2043, 12, 31, 23, 59, 59, 58},  {2050, 7, 1, 8, 30, 10, 10},
        {2107, 12, 31, 23, 59, 58, 58},
    };
    for (const auto& c : cases) {
        const std::int32_t packed = packDosTime(localTime(c.year, c.month, c.day, c.hour, c.minute, c.second));
        SCOPED_TRACE(c.year);
        expectFields(unpackDosTime(packed), c.year, c.month, c.day, c.hour, c.minute, c.packedSecond);
        EXPECT_NE(packed, kNoFileTime);
    }
    // From 2044 on the top bit is set: a packed time may be negative.
    EXPECT_LT(packDosTime(localTime(2050, 7, 1, 8, 30, 10)), 0);
}

TEST(FileTimeTest, TimesOutsideTheRangeAreClamped) {
    // Any time before 1980 packs as 1980-01-01 00:00:00.
    EXPECT_EQ(packDosTime(localTime(1975, 5, 5, 5, 5, 5)), 0x00210000);
    // time_t 0 falls in 1970 local time, which is before 1980, so it clamps too.
    expectFields(unpackDosTime(packDosTime(0)), 1980, 1, 1, 0, 0, 0);
    EXPECT_EQ(packDosTime(localTime(2200, 1, 1, 0, 0, 0)), std::int32_t(0xFF9FBF7Du));
    expectFields(unpackDosTime(std::int32_t(0xFF9FBF7Du)), 2107, 12, 31, 23, 59, 58);
}

TEST(FileTimeTest, SecondsBetweenPackedTimes) {
    const std::time_t evening = localTime(2021, 2, 28, 23, 59, 50);
    // Crossing midnight into March 2021 still measures 20 seconds.
    EXPECT_EQ(dosTimeSeconds(packDosTime(evening + 20)) - dosTimeSeconds(packDosTime(evening)), 20);
    // 2024 is a leap year, so 28 February to 1 March is two days.
    EXPECT_EQ(dosTimeSeconds(packDosTime(localTime(2024, 3, 1, 0, 0, 0))) -
                  dosTimeSeconds(packDosTime(localTime(2024, 2, 28, 0, 0, 0))),
              2 * 86400);
}

TEST(FileTimeTest, FileTimeOfAFileFolderOrNothing) {
    TestFolder folder;
    const std::string file = folder.write("data", "x");
    const std::time_t moment = localTime(2021, 6, 15, 13, 45, 58);
    setModificationTime(file, moment);
    EXPECT_EQ(fileTime(file), packDosTime(moment));
    setModificationTime(folder.path(""), moment);
    EXPECT_EQ(fileTime(folder.path("")), packDosTime(moment));
    EXPECT_EQ(fileTime(folder.path("missing")), kNoFileTime);
    // An empty path fails stat and gives kNoFileTime.
    EXPECT_EQ(fileTime(""), kNoFileTime);
}

}  // namespace
}  // namespace nerq::stream
