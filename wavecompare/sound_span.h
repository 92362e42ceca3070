#pragma once
// Where the sound of a recording begins and ends: the first and the last 10 ms window whose
// energy rises above a threshold taken from the loudest point, so that the breath and hiss
// before and after a word do not count.
#include <cstdint>

#include "wavecompare/envelope_pyramid.h"
#include "wavecompare/sample_stream.h"

namespace nerq::wavecompare {

struct SoundSpan {
    std::int64_t onset = 0;   // first point of the first loud window
    std::int64_t offset = 0;  // one past the last point of the last loud window
    int peak = 0;             // the largest magnitude between them
    bool operator==(const SoundSpan&) const = default;
};

// Windows are looked for in the first and the last minute only; a silent recording gives its
// whole length.
SoundSpan findSoundSpan(TSampleStreamWav& stream, const EnvelopePyramid& pyramid);

}  // namespace nerq::wavecompare
