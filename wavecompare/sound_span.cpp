/*
 * Finds where the sound of a recording lies. Windows reads one window of points from the stream
 * and checks whether its root mean square exceeds a threshold. findSoundSpan steps such windows
 * forward from the start and backward from the end on one grid. It then takes the span's peak from
 * the envelope pyramid.
 */
#include "wavecompare/sound_span.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace nerq::wavecompare {
namespace {

int magnitude(MinMax m) { return std::max(std::abs(int(m.min)), std::abs(int(m.max))); }

struct Windows {
    TSampleStreamWav& stream;
    std::int64_t length;     // points per window
    double threshold;        // root mean square a loud window exceeds
    std::vector<std::int16_t> values;

    bool loud(std::int64_t first) {
        // The last window may be cut short by the end of the stream; an empty or negative
        // remainder counts as quiet.
        const std::int64_t n = std::min(length, stream.Count() - first);
        if (n <= 0) return false;
        values.resize(std::size_t(n));
        stream.Samples(first, n, values.data());
        double sum = 0;
        for (std::int16_t v : values) sum += double(v) * v;
        return std::sqrt(sum / double(n)) > threshold;
    }
};

}  // namespace

SoundSpan findSoundSpan(TSampleStreamWav& stream, const EnvelopePyramid& pyramid) {
    const std::int64_t count = stream.Count();
    if (count == 0) return {};
    const int peak = magnitude(pyramid.range(0, count - 1));
    // A hundredth of the rate, at least one point: 22050 Hz gives windows of 220 points.
    const std::int64_t window = std::max<std::int64_t>(stream.Rate() / 100, 1);
    const std::int64_t searched = std::max<std::int64_t>(std::int64_t(stream.Rate()) * 60, window);
    // One eighth of the whole recording's peak, never below 200: a peak of 8000 gives 1000, a peak
    // of 800 gives 200.
    Windows windows{stream, window, std::max(peak / 8.0, 200.0), {}};
    SoundSpan span{0, count, peak};
    std::int64_t first = 0;
    while (first < std::min(count, searched) && !windows.loud(first)) first += window;
    if (first >= std::min(count, searched)) return span;  // nothing loud enough: all of it
    span.onset = first;
    // Rounds down to the start of the window that holds the last point, so the backward search
    // stays on the forward grid: count 1000 and window 220 give 880.
    std::int64_t last = (count - 1) / window * window;
    while (last > first && count - last <= searched && !windows.loud(last)) last -= window;
    // The last window may pass the end of the stream, so offset is clamped to count.
    span.offset = std::min(last + window, count);
    span.peak = magnitude(pyramid.range(span.onset, span.offset - 1));
    return span;
}

}  // namespace nerq::wavecompare
