#pragma once
// The smallest and largest value of any run of sample points, found quickly: the stream is read
// once, and each level keeps one (min, max) pair per block, every level's blocks twice as long
// as the level below. A run then takes a few pairs from the levels and reads only its ends
// (less than one block at each side) from the stream, so a view of an hour of sound draws from
// a few thousand values and the answers are exactly those of reading every point.
#include <cstdint>
#include <vector>

#include "wavecompare/sample_stream.h"

namespace nerq::wavecompare {

struct MinMax {
    std::int16_t min = 0;
    std::int16_t max = 0;
    bool operator==(const MinMax&) const = default;
};

class EnvelopePyramid {
public:
    static constexpr std::int64_t kBlock = 256;  // points per pair of the lowest level

    // Reads the whole stream once, in large pieces.
    explicit EnvelopePyramid(TSampleStream& stream);

    // Min and max of the points first .. last (inclusive, inside the stream).
    MinMax range(std::int64_t first, std::int64_t last) const;
    // One pair per column of a view of `width` columns: column i holds the points from
    // p(i-1) to p(i), p(i) = viewStart + (viewEnd - viewStart) * i / width, p(-1) = viewStart.
    std::vector<MinMax> envelope(std::int64_t viewStart, std::int64_t viewEnd, int width) const;

    // Reads the points first .. last again after they were changed.
    void Refresh(std::int64_t first, std::int64_t last);

    // Bytes the levels take, for the memory budget.
    std::size_t footprint() const;

private:
    MinMax readRange(std::int64_t first, std::int64_t last) const;

    TSampleStream& stream_;
    std::vector<std::vector<MinMax>> levels_;
};

}  // namespace nerq::wavecompare
