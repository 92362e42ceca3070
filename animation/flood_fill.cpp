/*
 * Fills a pixel buffer from a seed, one horizontal run at a time, using an explicit stack of seed
 * positions.
 */
#include "animation/flood_fill.h"

#include <utility>
#include <vector>

namespace nerq::animation {

void floodFill(PixelBuffer buffer, int seedX, int seedY, std::uint32_t fill, std::optional<std::uint32_t> border) {
    if (seedX < 0 || seedY < 0 || seedX >= buffer.width || seedY >= buffer.height) return;
    auto at = [&](int x, int y) -> std::uint32_t& {
        return buffer.pixels[static_cast<std::size_t>(y) * buffer.stride + x];
    };
    const std::uint32_t seedValue = at(seedX, seedY);
    // Pixels already of the fill colour inside a bordered area must be crossed, so the pixels
    // done are remembered rather than told by their colour.
    std::vector<std::uint8_t> done(static_cast<std::size_t>(buffer.width) * buffer.height, 0);
    auto fillable = [&](int x, int y) {
        if (done[static_cast<std::size_t>(y) * buffer.width + x]) return false;
        const std::uint32_t value = at(x, y);
        // With a border, any value but the border value is fillable; without one, only the seed's
        // original value is.
        return border ? value != *border : value == seedValue;
    };
    std::vector<std::pair<int, int>> stack{{seedX, seedY}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        if (!fillable(x, y)) continue;
        // The run is widened in both directions as far as fillable pixels reach, then painted and
        // marked done.
        int left = x;
        while (left > 0 && fillable(left - 1, y)) --left;
        int right = x;
        while (right + 1 < buffer.width && fillable(right + 1, y)) ++right;
        for (int i = left; i <= right; ++i) {
            at(i, y) = fill;
            done[static_cast<std::size_t>(y) * buffer.width + i] = 1;
        }
        // One seed is pushed for each maximal run of fillable pixels directly above and below the
        // painted run. Pixels that another run fills first fail fillable when they are popped and
        // are skipped.
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= buffer.height) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool f = fillable(i, ny);
                if (f && !inRun) stack.emplace_back(i, ny);
                inRun = f;
            }
        }
    }
}

}  // namespace nerq::animation
