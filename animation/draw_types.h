#pragma once
// The basic values of a drawing: points in drawing units and colours as 0x00BBGGRR.
#include <cstdint>
#include <vector>

namespace nerq::animation {

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

using TPointArray = std::vector<TPoint>;

// Red in the low byte, then green, then blue.
using TColor = std::uint32_t;

inline int redOf(TColor c) { return static_cast<int>(c & 0xFF); }
inline int greenOf(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int blueOf(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace nerq::animation
