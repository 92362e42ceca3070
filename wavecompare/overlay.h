#pragma once
// Two recordings on one time axis, aligned at their first sound: time 0 is each recording's
// onset, so the learner sees where the own recording is longer, shorter, louder or softer than
// the reference.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wavecompare/envelope_pyramid.h"
#include "wavecompare/sound_span.h"

namespace nerq::wavecompare {

struct OverlayCurve {
    TSampleStreamWav* stream = nullptr;
    const EnvelopePyramid* pyramid = nullptr;
    SoundSpan span;
};

// The common axis in milliseconds relative to the onsets: from the earlier start to the later end.
struct OverlayAxis {
    double startMs = 0;
    double endMs = 0;
    bool operator==(const OverlayAxis&) const = default;
};

OverlayAxis overlayAxis(const std::vector<OverlayCurve>& curves);

// One pair per column, nothing where the recording has no sound at that time.
std::vector<std::optional<MinMax>> overlayColumns(const OverlayCurve& curve, const OverlayAxis& axis, int width);

// The comparison in words (UTF-8): how much longer or shorter the own recording sounds (from
// onset to end of sound) and how much louder or softer its peak is, in decibels.
std::string overlaySummary(const OverlayCurve& reference, const OverlayCurve& own);

}  // namespace nerq::wavecompare
