#pragma once
// Comparison of two packed file times that forgives what copying does to them: coarse time
// stamps of other file systems and a shift by the daylight-saving hour.
#include <cstdint>

namespace nerq::env {

// −1, 0 or 1. A negative (missing) time on either side compares by value, so a missing file is
// older than any existing one. Otherwise the times are equal when within 3 seconds of each other
// or of exactly one hour apart; else 1 when b is older than a, −1 when it is newer.
// Packed times from 2044 on have the sign bit set and therefore count as missing.
int compareFileTimes(std::int32_t a, std::int32_t b);

}  // namespace nerq::env
