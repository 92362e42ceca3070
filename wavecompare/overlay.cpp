/*
 * Puts several recordings on one millisecond axis whose zero is each recording's onset, cuts that
 * axis into screen columns of min/max pairs, and describes in German how the own recording differs
 * from the reference. overlayAxis has to run over all curves first; overlayColumns then uses that
 * same axis for each curve, so column i covers the same time for every curve. overlaySummary uses
 * only the spans and rates, not the pyramids.
 */
#include "wavecompare/overlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nerq::wavecompare {
namespace {

// A rate of 0 yields 0 instead of a division by zero; 1000 points at 10000 Hz give 100 ms.
double msOf(std::int64_t points, std::uint32_t rate) { return rate ? double(points) * 1000.0 / rate : 0.0; }

// Fixed decimals with a comma as separator, e.g. 0.2 with 2 places gives "0,20".
std::string decimal(double value, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string s = text;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

OverlayAxis overlayAxis(const std::vector<OverlayCurve>& curves) {
    OverlayAxis axis;
    for (const OverlayCurve& c : curves) {
        if (!c.stream) continue;
        // The axis starts at {0, 0}, so it always contains 0. Start is minus the time before the
        // onset, end the time from onset to the stream's end: onsets 1000 and 3000 and counts 6000
        // and 9000 at 10000 Hz give -300..600.
        axis.startMs = std::min(axis.startMs, -msOf(c.span.onset, c.stream->Rate()));
        axis.endMs = std::max(axis.endMs, msOf(c.stream->Count() - c.span.onset, c.stream->Rate()));
    }
    return axis;
}

std::vector<std::optional<MinMax>> overlayColumns(const OverlayCurve& curve, const OverlayAxis& axis, int width) {
    // Every column starts empty and stays so on the early return.
    std::vector<std::optional<MinMax>> columns(std::size_t(std::max(width, 0)));
    if (!curve.stream || !curve.pyramid || width <= 0 || curve.stream->Count() == 0) return columns;
    const double rate = curve.stream->Rate();
    // E.g. 900 ms over 9 columns gives 100 ms per column.
    const double msPerColumn = (axis.endMs - axis.startMs) / width;
    // Maps axis time back to a point of this curve; -300 ms with onset 1000 at 10000 Hz gives
    // point -2000.
    const auto pointAt = [&](double ms) { return curve.span.onset + std::int64_t(std::floor(ms * rate / 1000.0)); };
    for (int i = 0; i < width; ++i) {
        const std::int64_t first = pointAt(axis.startMs + msPerColumn * i);
        // At least one point per column, even when a column is narrower than one point.
        const std::int64_t last = std::max(pointAt(axis.startMs + msPerColumn * (i + 1)) - 1, first);
        // For the curve with onset 1000 at 10000 Hz, with -300 ms as start and 100 ms per column,
        // column 1 spans points -1000..-1 and stays empty.
        if (last < 0 || first >= curve.stream->Count()) continue;  // no sound at that time
        // Partly covered columns ask the pyramid only for points that exist.
        columns[std::size_t(i)] =
            curve.pyramid->range(std::max<std::int64_t>(first, 0), std::min(last, curve.stream->Count() - 1));
    }
    return columns;
}

std::string overlaySummary(const OverlayCurve& reference, const OverlayCurve& own) {
    if (!reference.stream || !own.stream) return "";
    // Sounding length from onset to offset, in milliseconds.
    const double refMs = msOf(reference.span.offset - reference.span.onset, reference.stream->Rate());
    const double ownMs = msOf(own.span.offset - own.span.onset, own.stream->Rate());
    const double diff = (ownMs - refMs) / 1000.0;
    std::string text = "eigene Aufnahme: ";
    // Under 5 ms counts as equal; 600 ms against 400 ms gives "0,20 s länger".
    text += std::abs(diff) < 0.005 ? "gleich lang" : decimal(std::abs(diff), 2) + (diff > 0 ? " s l\xC3\xA4nger" : " s k\xC3\xBCrzer");
    // Both peaks must be positive, or the logarithm has no value.
    if (reference.span.peak > 0 && own.span.peak > 0) {
        // Peaks 20000 against 10000 give about 6.02 dB, shown as "6,0 dB lauter"; under 0.5 dB
        // reads "gleich laut".
        const double db = 20.0 * std::log10(double(own.span.peak) / reference.span.peak);
        text += std::abs(db) < 0.5 ? ", gleich laut" : ", " + decimal(std::abs(db), 1) + (db > 0 ? " dB lauter" : " dB leiser");
    }
    return text + " als die Referenzkurve";
}

}  // namespace nerq::wavecompare
