#pragma once
// a * b / c rounded to the nearest integer, halves away from zero, as the drawing and volume
// arithmetic of the oscillograms takes it; -1 for c = 0.
#include <cstdint>
#include <cstdlib>

namespace nerq::wavecompare {

inline std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
    if (c == 0) return -1;
    const std::int64_t product = a * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t q = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return negative ? -q : q;
}

}  // namespace nerq::wavecompare
