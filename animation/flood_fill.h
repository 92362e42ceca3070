#pragma once
// Filling an area of a pixel buffer from a seed, line by line with a stack of its own (no
// recursion), bounded by the buffer: the seed outside it fills nothing.
#include <cstdint>
#include <optional>

namespace nerq::animation {

struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from one row to the next
};

// Pixel values are compared exactly. With a border: every pixel reachable from the seed
// without crossing the border value; without: every reachable pixel of the seed's value.
void floodFill(PixelBuffer buffer, int seedX, int seedY, std::uint32_t fill, std::optional<std::uint32_t> border);

}  // namespace nerq::animation
