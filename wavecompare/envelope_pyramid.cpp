/*
 * Builds and queries the min/max pyramid. The constructor reads the stream once into the lowest
 * level, one pair per 256 points, using up to four threads for long sounds, then halves level by
 * level until one pair remains. range combines whole-block pairs taken from the levels with direct
 * reads of the partial blocks at each end. envelope calls range per column, or reads a close view
 * at once. The pyramid keeps a reference to the stream, so the stream must outlive it.
 */
#include "wavecompare/envelope_pyramid.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace nerq::wavecompare {
namespace {

MinMax combine(MinMax a, MinMax b) { return {std::min(a.min, b.min), std::max(a.max, b.max)}; }

// Needs n >= 1, since values[0] seeds both bounds.
MinMax minMaxOf(const std::int16_t* values, std::int64_t n) {
    std::int16_t lo = values[0], hi = values[0];
    for (std::int64_t k = 1; k < n; ++k) {
        lo = std::min(lo, values[k]);
        hi = std::max(hi, values[k]);
    }
    return {lo, hi};
}

// Identity for combine: combining it with any pair yields that pair, so results can start from it.
constexpr MinMax kNone{INT16_MAX, INT16_MIN};

// Fills the pairs of the blocks first .. last - 1 of the lowest level.
void fillLowestLevel(TSampleStream& stream, std::vector<MinMax>& level, std::int64_t first, std::int64_t last) {
    // Each read covers 1024 blocks, 262144 points, into one reused buffer.
    constexpr std::int64_t kPieceBlocks = 1024;
    const std::int64_t count = stream.Count();
    std::vector<std::int16_t> piece(std::size_t(kPieceBlocks * EnvelopePyramid::kBlock));
    for (std::int64_t b = first; b < last; b += kPieceBlocks) {
        const std::int64_t start = b * EnvelopePyramid::kBlock;
        // The stream end limits n, so the final block may be short: with 257 points, block 1 gets
        // n = 1.
        const std::int64_t n = std::min(std::min(kPieceBlocks, last - b) * EnvelopePyramid::kBlock, count - start);
        stream.Samples(start, n, piece.data());
        // The loop condition includes a short last block; minMaxOf then takes only its n -
        // k*kBlock points.
        for (std::int64_t k = 0; k * EnvelopePyramid::kBlock < n; ++k)
            level[std::size_t(b + k)] = minMaxOf(piece.data() + k * EnvelopePyramid::kBlock,
                                                 std::min(EnvelopePyramid::kBlock, n - k * EnvelopePyramid::kBlock));
    }
}

}  // namespace

EnvelopePyramid::EnvelopePyramid(TSampleStream& stream) : stream_(stream) {
    const std::int64_t count = stream.Count();
    // Rounds up: 257 points give 2 blocks, and 0 points give 0 blocks, an empty level.
    const std::int64_t blocks = (count + kBlock - 1) / kBlock;
    std::vector<MinMax> level(static_cast<std::size_t>(blocks));
    // A long sound is read by a few threads at once, each its own stretch; a short one at once.
    constexpr std::int64_t kBlocksPerThread = 1 << 14;
    // One thread per 16384 blocks, at least 1 and at most min(4, cores); a core count of 0 clamps
    // to 1. 2^23+12345 points give 32817 blocks, so 2 threads.
    const std::int64_t threads =
        std::clamp<std::int64_t>(blocks / kBlocksPerThread, 1, std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, 4));
    std::vector<std::thread> helpers;
    // share = ceil(blocks / threads): 32817 blocks in 2 threads gives 16409, so the helper fills
    // 16409..32816.
    const std::int64_t share = (blocks + threads - 1) / threads;
    // Helpers write disjoint index ranges of level; the calling thread fills the first share
    // itself.
    for (std::int64_t t = 1; t < threads; ++t)
        helpers.emplace_back(fillLowestLevel, std::ref(stream), std::ref(level), t * share, std::min(blocks, (t + 1) * share));
    fillLowestLevel(stream, level, 0, std::min(blocks, share));
    // All helpers must finish before level is moved into levels_.
    for (std::thread& helper : helpers) helper.join();
    levels_.push_back(std::move(level));
    // Each level has half the pairs, rounded up, and an odd last pair is carried up unchanged. An
    // empty level 0 stops at once.
    while (levels_.back().size() > 1) {
        const std::vector<MinMax>& below = levels_.back();
        std::vector<MinMax> above((below.size() + 1) / 2);
        for (std::size_t j = 0; j < above.size(); ++j)
            above[j] = 2 * j + 1 < below.size() ? combine(below[2 * j], below[2 * j + 1]) : below[2 * j];
        levels_.push_back(std::move(above));
    }
}

void EnvelopePyramid::Refresh(std::int64_t first, std::int64_t last) {
    if (levels_.empty() || levels_[0].empty()) return;
    const std::int64_t blocks = std::int64_t(levels_[0].size());
    // Both block indices are clamped into level 0, with high never below low.
    std::int64_t low = std::clamp<std::int64_t>(first / kBlock, 0, blocks - 1);
    std::int64_t high = std::clamp<std::int64_t>(last / kBlock, low, blocks - 1);
    fillLowestLevel(stream_, levels_[0], low, high + 1);
    for (std::size_t l = 1; l < levels_.size(); ++l) {
        // Block j's parent is j / 2, so the changed span on each higher level is [low/2, high/2].
        low /= 2;
        high /= 2;
        const std::vector<MinMax>& below = levels_[l - 1];
        for (std::int64_t j = low; j <= high; ++j) {
            const std::size_t left = std::size_t(2 * j);
            levels_[l][std::size_t(j)] = left + 1 < below.size() ? combine(below[left], below[left + 1]) : below[left];
        }
    }
}

MinMax EnvelopePyramid::readRange(std::int64_t first, std::int64_t last) const {
    std::vector<std::int16_t> values(std::size_t(last - first + 1));
    stream_.Samples(first, last - first + 1, values.data());
    return minMaxOf(values.data(), std::int64_t(values.size()));
}

MinMax EnvelopePyramid::range(std::int64_t first, std::int64_t last) const {
    // For first = 100 and last = 1000: lowBlock = 1 and highBlock = 3, so blocks 1 and 2
    // (256..767) come from the levels, and points 100..255 and 768..1000 are read.
    const std::int64_t lowBlock = (first + kBlock - 1) / kBlock;  // first block wholly inside
    const std::int64_t highBlock = (last + 1) / kBlock;           // one past the last one
    // No whole block lies inside the run, so its points are read directly.
    if (highBlock <= lowBlock) return readRange(first, last);
    MinMax result = kNone;
    if (first < lowBlock * kBlock) result = combine(result, readRange(first, lowBlock * kBlock - 1));
    if (last >= highBlock * kBlock) result = combine(result, readRange(highBlock * kBlock, last));
    std::size_t lo = std::size_t(lowBlock), hi = std::size_t(highBlock);
    // [lo, hi) is a half-open range of pairs on the current level. An odd lo is a right child
    // whose parent would reach outside the run, so it is taken alone. An odd hi likewise takes
    // pair hi-1. The rest is then covered by parents after halving.
    for (const std::vector<MinMax>& level : levels_) {
        if (lo >= hi) break;
        if (lo & 1) result = combine(result, level[lo++]);
        if (hi & 1) result = combine(result, level[--hi]);
        lo >>= 1;
        hi >>= 1;
    }
    return result;
}

std::vector<MinMax> EnvelopePyramid::envelope(std::int64_t viewStart, std::int64_t viewEnd, int width) const {
    std::vector<MinMax> columns(std::size_t(std::max(width, 0)));
    if (stream_.Count() == 0 || width <= 0) return columns;
    const std::int64_t span = viewEnd - viewStart;
    // boundary(i) is p(i) from the header, with boundary(-1) = viewStart.
    const auto boundary = [&](int i) { return i < 0 ? viewStart : viewStart + span * i / width; };
    // A close view reads its points at once; a wide one asks the levels per column.
    if (span + 1 <= std::int64_t(width) * 2 * kBlock) {
        std::vector<std::int16_t> values(std::size_t(span + 1));
        stream_.Samples(viewStart, span + 1, values.data());
        for (int i = 0; i < width; ++i) {
            const std::int64_t a = boundary(i - 1) - viewStart, b = boundary(i) - viewStart;
            // Neighbouring columns share their boundary point. For the view 5..9 at width 20, p(4)
            // = 5 and p(5) = 6, so column 5 covers 5..6.
            columns[std::size_t(i)] = minMaxOf(values.data() + a, b - a + 1);
        }
        return columns;
    }
    for (int i = 0; i < width; ++i) columns[std::size_t(i)] = range(boundary(i - 1), boundary(i));
    return columns;
}

std::size_t EnvelopePyramid::footprint() const {
    std::size_t bytes = 0;
    // Counts capacity rather than size, since that is what each level actually holds in memory.
    for (const auto& level : levels_) bytes += level.capacity() * sizeof(MinMax);
    return bytes;
}

}  // namespace nerq::wavecompare
