#pragma once
// The packed 32-bit file time: the DOS date and time of the last modification in local time
// (date in the high word, time with two-second steps in the low word); -1 for a missing file.
#include <cstdint>
#include <ctime>
#include <string>

namespace nerq::stream {

constexpr std::int32_t kNoFileTime = -1;

struct DosDateTime {
    int year = 1980;  // 1980..2107
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;   // even
};

// Times before 1980 or after 2107 are clamped to the range the packed form can hold.
std::int32_t packDosTime(std::time_t time);
DosDateTime unpackDosTime(std::int32_t packed);
// Seconds since an arbitrary epoch, for differences between two packed times.
std::int64_t dosTimeSeconds(std::int32_t packed);

std::int32_t fileTime(const std::string& path);

}  // namespace nerq::stream
