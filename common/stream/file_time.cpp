/*
 * Converts a time_t to the packed local DOS date and time and back, turns a packed value into
 * seconds for differences, and reads a file's modification time through stat() into the packed
 * form. Years outside what the seven-bit year field can hold are clamped to the two ends of its
 * range.
 */
#include "common/stream/file_time.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

namespace nerq::stream {

std::int32_t packDosTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    const int year = local.tm_year + 1900;
    // Year offset 0, month 1, day 1 in the high word gives 0x00210000, as the tests expect.
    if (year < 1980) return std::int32_t((1 << 5) | 1) << 16;  // 1980-01-01 00:00:00
    if (year > 2107) return std::int32_t(0xFF9FBF7Du);          // 2107-12-31 23:59:58
    // Example: 2021-06-15 packs to 41 << 9 | 6 << 5 | 15 = 21199.
    const std::uint32_t date = std::uint32_t((year - 1980) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    const std::uint32_t clock =
        std::uint32_t(local.tm_hour << 11 | local.tm_min << 5 | std::min(local.tm_sec, 59) / 2);
    // From 2044, the year offset is 64 or more and sets the top bit, so the result is negative.
    return std::int32_t(date << 16 | clock);
}

DosDateTime unpackDosTime(std::int32_t packed) {
    const auto bits = std::uint32_t(packed);
    const std::uint32_t date = bits >> 16, clock = bits & 0xFFFF;
    return DosDateTime{int(date >> 9) + 1980, int((date >> 5) & 0x0F), int(date & 0x1F),
                       int(clock >> 11),      int((clock >> 5) & 0x3F), int(clock & 0x1F) * 2};
}

std::int64_t dosTimeSeconds(std::int32_t packed) {
    using namespace std::chrono;
    const DosDateTime t = unpackDosTime(packed);
    // Out-of-range fields (a hand-made value) still give a number: days are counted arithmetically.
    const sys_days days{year_month_day{year{t.year}, month{unsigned(t.month)}, day{unsigned(t.day)}}};
    // sys_days counts days since 1970-01-01. Differences come out right across month ends and leap
    // days.
    return std::int64_t(days.time_since_epoch().count()) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::int32_t fileTime(const std::string& path) {
    struct stat info {};
    // Any stat failure, an empty path included, gives kNoFileTime. A directory has a time like a
    // file.
    if (::stat(path.c_str(), &info) != 0) return kNoFileTime;
    return packDosTime(info.st_mtime);
}

}  // namespace nerq::stream
