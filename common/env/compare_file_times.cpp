/*
 * Compares two packed file times, treating them as equal when their seconds lie within 3 of each
 * other or within 3 of one hour apart.
 */
#include "common/env/compare_file_times.h"

#include "common/stream/file_time.h"

namespace nerq::env {
namespace {

// Works in 64 bits, so the extreme 32-bit values differ without overflow.
std::int64_t distance(std::int64_t x, std::int64_t y) { return x > y ? x - y : y - x; }

}  // namespace

int compareFileTimes(std::int32_t a, std::int32_t b) {
    if (a < 0 || b < 0) return (a > b) - (a < b);
    if (distance(a, b) <= 2) return 0;
    constexpr std::int64_t kTolerance = 3, kHour = 3600;
    const std::int64_t secondsA = stream::dosTimeSeconds(a), secondsB = stream::dosTimeSeconds(b);
    const std::int64_t apart = distance(secondsA, secondsB);
    if (apart <= kTolerance || distance(apart, kHour) <= kTolerance) return 0;
    return secondsA > secondsB ? 1 : -1;
}

}  // namespace nerq::env
