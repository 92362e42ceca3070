/*
 * Checks compareFileTimes on packed times built from day, hour, minute and second in one fixed
 * month, covering missing times, the 32-bit extremes, and shifts near zero and near one hour.
 */
#include "common/env/compare_file_times.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace nerq::env {
namespace {

// A packed file time, with the two-second steps of the packed form.
std::int32_t packed(int day, int hour, int minute, int second) {
    const int year = 2024, month = 6;
    // The year minus 1980 sits at bit 25, month at 21, day at 16, hour at 11 and minute at 5, with
    // halved seconds in the low bits. So 5 seconds is stored as 2 units, that is 4 s.
    return std::int32_t((year - 1980) << 25 | month << 21 | day << 16 | hour << 11 | minute << 5 | second / 2);
}

struct Case {
    const char* what;
    std::int32_t a, b;
    int expected;
};

TEST(CompareFileTimes, ForgivesSmallAndDaylightSavingShifts) {
    const std::int32_t t = packed(10, 12, 0, 0);
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // For example, 1 h 5 s is stored as 3604 s apart. That is 4 s from the hour, beyond the
    // tolerance of 3, so the result is 1.
    const Case cases[] = {
        {"same", t, t, 0},
        {"both missing", -1, -1, 0},
        {"a missing", -1, t, -1},
        {"b missing", t, -1, 1},
        {"extremes do not overflow", kMin, kMax, -1},
        {"extremes do not overflow", kMax, kMin, 1},
        {"4 s, packed 2 apart", packed(10, 12, 0, 4), t, 0},
        {"6 s", packed(10, 12, 0, 6), t, 1},
        {"6 s, b newer", t, packed(10, 12, 0, 6), -1},
        {"2 s across an hour", t, packed(10, 11, 59, 58), 0},
        {"2 s across midnight", packed(11, 0, 0, 0), packed(10, 23, 59, 58), 0},
        {"1 h", packed(10, 13, 0, 0), t, 0},
        {"1 h 2 s", packed(10, 13, 0, 2), t, 0},
        {"1 h 2 s, b newer", t, packed(10, 13, 0, 2), 0},
        {"59 min 58 s", packed(10, 12, 59, 58), t, 0},
        {"1 h 5 s (stored as 1 h 4 s)", packed(10, 13, 0, 5), t, 1},
        {"59 min 56 s", t, packed(10, 12, 59, 56), -1},
        {"2 h", packed(10, 14, 0, 0), t, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareFileTimes(c.a, c.b), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace nerq::env
