/*
 * Tests the flood fill on small pictures, where each character of a row string is one pixel value.
 * Picture builds a buffer from the rows, with the stride equal to the width, and turns the pixels
 * back into rows for comparison. The cases cover filling to a border across other colours,
 * crossing pixels that already have the fill colour, filling by the seed's colour up to the bitmap
 * edge, and seeds outside the bitmap.
 */
#include "animation/flood_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nerq::animation {
namespace {

// A picture from rows of characters, one pixel each, and back.
struct Picture {
    // The width is taken from the first row, so every row must have the same length.
    explicit Picture(std::vector<std::string> rows) : width(static_cast<int>(rows[0].size())), height(static_cast<int>(rows.size())) {
        for (const std::string& row : rows)
            for (char c : row) pixels.push_back(static_cast<std::uint32_t>(c));
    }
    PixelBuffer buffer() { return {pixels.data(), width, height, width}; }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) row += static_cast<char>(pixels[static_cast<std::size_t>(y * width + x)]);
            out.push_back(row);
        }
        return out;
    }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

TEST(FloodFill, FillsUpToTheBorderColourAcrossOtherColours) {
    Picture p({"......",
               ".####.",
               ".#.x#.",
               ".#..#.",
               ".####.",
               "......"});
    // The 'x' inside the border is filled over as well, because only '#' stops the fill.
    floodFill(p.buffer(), 2, 2, 'o', static_cast<std::uint32_t>('#'));
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"......", ".####.", ".#oo#.", ".#oo#.", ".####.", "......"}));
}

TEST(FloodFill, CrossesPixelsAlreadyOfTheFillColourInsideABorder) {
    Picture p({"#####",
               "#.o.#",
               "#o#.#",
               "#..o#",
               "#####"});
    // The 'o' pixels already inside are crossed, so the fill reaches the lower right region
    // through them.
    floodFill(p.buffer(), 1, 1, 'o', static_cast<std::uint32_t>('#'));
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"#####", "#ooo#", "#o#o#", "#ooo#", "#####"}));
}

TEST(FloodFill, WithoutBorderFillsTheSeedsColourAndStopsAtTheBitmap) {
    Picture p({"..x..",
               "..x..",
               "xxx..",
               "....."});
    // The 'x' pixels bound the top left area, since only '.' pixels of the seed's value are
    // filled.
    floodFill(p.buffer(), 0, 0, 'o', std::nullopt);
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"oox..", "oox..", "xxx..", "....."}));
    // An open area reaches the edges and no further.
    floodFill(p.buffer(), 4, 3, '-', std::nullopt);
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"oox--", "oox--", "xxx--", "-----"}));
}

TEST(FloodFill, ASeedOutsideTheBitmapFillsNothing) {
    Picture p({"..", ".."});
    // The seed is checked against the bounds before any pixel is read; 1 << 30 would otherwise
    // index far outside the buffer.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1 << 30, 1 << 30}}) {
        floodFill(p.buffer(), x, y, 'o', std::nullopt);
        floodFill(p.buffer(), x, y, 'o', static_cast<std::uint32_t>('#'));
    }
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"..", ".."}));
}

}  // namespace
}  // namespace nerq::animation
