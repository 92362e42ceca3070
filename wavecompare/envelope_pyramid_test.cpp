#include "wavecompare/envelope_pyramid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/stream/test_folder.h"
#include "wavecompare/sample_stream_file.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare {
namespace {

MinMax bruteForce(const std::vector<std::int16_t>& v, std::int64_t first, std::int64_t last) {
    const auto [lo, hi] = std::minmax_element(v.begin() + first, v.begin() + last + 1);
    return {*lo, *hi};
}

// Every answer of the levels equals reading every point, for runs of every kind: inside one
// block, across block edges, whole blocks, odd lengths, the very ends.
TEST(EnvelopePyramid, RangesAreExact) {
    for (std::size_t count : {std::size_t(1), std::size_t(255), std::size_t(256), std::size_t(257),
                              std::size_t(100001)}) {
        const auto values = soundLike(count, unsigned(count));
        Shown shown(values);
        const std::int64_t last = std::int64_t(count) - 1;
        std::vector<std::pair<std::int64_t, std::int64_t>> runs = {{0, last}, {0, 0}, {last, last}};
        unsigned state = 7;
        for (int k = 0; k < 300; ++k) {
            state = state * 1103515245u + 12345u;
            const std::int64_t a = std::int64_t((state >> 8) % count);
            state = state * 1103515245u + 12345u;
            const std::int64_t b = std::int64_t((state >> 8) % count);
            runs.emplace_back(std::min(a, b), std::max(a, b));
        }
        if (count > 600) runs.insert(runs.end(), {{256, 511}, {255, 512}, {1, 256 * 300 - 1}, {256, last}});
        for (auto [a, b] : runs)
            ASSERT_EQ(shown.pyramid.range(a, b), bruteForce(values, a, b)) << count << ": " << a << ".." << b;
    }
}

// Columns at several zoom levels: each holds the points from p(i-1) to p(i).
TEST(EnvelopePyramid, ColumnsAtEveryZoomLevel) {
    const auto values = soundLike(300007);
    Shown shown(values);
    struct View {
        std::int64_t start, end;
        int width;
    };
    for (const View v : {View{0, 300006, 640}, View{0, 300006, 7}, View{1000, 1099, 100}, View{5, 9, 20},
                         View{123456, 223456, 333}, View{290000, 300006, 1}}) {
        const auto columns = shown.pyramid.envelope(v.start, v.end, v.width);
        ASSERT_EQ(columns.size(), std::size_t(v.width));
        for (int i = 0; i < v.width; ++i) {
            const std::int64_t a = i == 0 ? v.start : v.start + (v.end - v.start) * (i - 1) / v.width;
            const std::int64_t b = v.start + (v.end - v.start) * i / v.width;
            ASSERT_EQ(columns[std::size_t(i)], bruteForce(values, a, b)) << v.start << ".." << v.end << " column " << i;
        }
    }
}

// A long sound is read by several threads, each its own stretch: the seams must not show.
TEST(EnvelopePyramid, ALongSoundReadInStretches) {
    const std::size_t count = (std::size_t(1) << 23) + 12345;
    std::vector<std::int16_t> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = std::int16_t(std::uint16_t((i * 2654435761u) >> 16));
    values[count / 2] = 32767;  // at the seam of two threads
    values[count / 2 - 1] = -32768;
    values[count - 1] = -32768;
    Shown shown(values);
    const std::int64_t last = std::int64_t(count) - 1;
    const std::int64_t half = std::int64_t(count / 2);
    for (auto [a, b] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {0, last}, {half - 300, half + 300}, {half, half}, {half - 1, half - 1}, {last - 1000, last}, {1, half - 2}})
        ASSERT_EQ(shown.pyramid.range(a, b), bruteForce(values, a, b)) << a << ".." << b;
}

// Points changed in the file are read again: the levels above them follow.
TEST(EnvelopePyramid, RefreshedAfterAChange) {
    stream::TestFolder folder;
    auto values = soundLike(100000);
    const std::string file = folder.write("a.wav", le16Bytes(values));
    TSampleStreamFile stream(kFormat16Mono, 8000, 200000, 0, file);
    EnvelopePyramid pyramid(stream);
    values[70000] = 32767;
    values[70001] = -32768;
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(140000).write(le16Bytes({32767, -32768}).data(), 4);
    pyramid.Refresh(70000, 70001);
    for (auto [a, b] : std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 99999}, {69000, 71000}, {60000, 69999}})
        EXPECT_EQ(pyramid.range(a, b), bruteForce(values, a, b)) << a << ".." << b;
}

TEST(EnvelopePyramid, AnEmptyStreamGivesZeros) {
    TSampleStreamBuf empty(kFormat16Mono, 22050, {});
    EnvelopePyramid pyramid(empty);
    EXPECT_EQ(pyramid.envelope(0, 0, 3), std::vector<MinMax>(3));
}

// The levels cost about 2 x 4 bytes per 256 points: a hundredth of 16-bit stereo sound.
TEST(EnvelopePyramid, TheLevelsStaySmall) {
    Shown shown(std::vector<std::int16_t>(1 << 20));
    EXPECT_LE(shown.pyramid.footprint(), (std::size_t(1) << 20) * 4 / 100);
}

}  // namespace
}  // namespace nerq::wavecompare
