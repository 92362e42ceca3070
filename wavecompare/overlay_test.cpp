#include "wavecompare/overlay.h"

#include <gtest/gtest.h>

#include "wavecompare/sound_span.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare {
namespace {

// `before` points of hiss, `loud` points of a square wave of `amplitude`, `after` of hiss.
std::vector<std::int16_t> word(int before, int loud, int after, int amplitude) {
    std::vector<std::int16_t> v;
    for (int i = 0; i < before; ++i) v.push_back(std::int16_t(i % 2 ? 30 : -30));
    for (int i = 0; i < loud; ++i) v.push_back(std::int16_t((i / 20) % 2 ? amplitude : -amplitude));
    for (int i = 0; i < after; ++i) v.push_back(std::int16_t(i % 2 ? 30 : -30));
    return v;
}

TEST(SoundSpan, FindsTheWordBetweenTheHiss) {
    Shown shown(word(5000, 8000, 3000, 10000), 10000);  // windows of 100 points
    const SoundSpan span = findSoundSpan(*shown.stream, shown.pyramid);
    EXPECT_EQ(span.onset, 5000);
    EXPECT_EQ(span.offset, 13000);
    EXPECT_EQ(span.peak, 10000);
    Shown silent(std::vector<std::int16_t>(700), 10000);
    EXPECT_EQ(findSoundSpan(*silent.stream, silent.pyramid), (SoundSpan{0, 700, 0}));
    TSampleStreamBuf empty(kFormat16Mono, 10000, {});
    EnvelopePyramid emptyPyramid(empty);
    EXPECT_EQ(findSoundSpan(empty, emptyPyramid), SoundSpan{});
}

TEST(Overlay, AlignsBothRecordingsAtTheirOnsets) {
    Shown reference(word(1000, 4000, 1000, 10000), 10000);  // onset at 100 ms, 400 ms of sound
    Shown own(word(3000, 6000, 0, 20000), 10000);           // onset at 300 ms, 600 ms, louder
    const OverlayCurve a{reference.stream.get(), &reference.pyramid,
                         findSoundSpan(*reference.stream, reference.pyramid)};
    const OverlayCurve b{own.stream.get(), &own.pyramid, findSoundSpan(*own.stream, own.pyramid)};
    const OverlayAxis axis = overlayAxis({a, b});
    EXPECT_EQ(axis, (OverlayAxis{-300, 600}));
    const auto ca = overlayColumns(a, axis, 9), cb = overlayColumns(b, axis, 9);  // 100 ms per column
    EXPECT_FALSE(ca[0]);  // the reference has no sound before -100 ms
    EXPECT_FALSE(ca[1]);
    EXPECT_EQ(ca[2], (MinMax{-30, 30}));
    EXPECT_EQ(ca[3], (MinMax{-10000, 10000}));  // both start their sound in the same column
    EXPECT_EQ(cb[3], (MinMax{-20000, 20000}));
    EXPECT_EQ(cb[2], (MinMax{-30, 30}));
    EXPECT_FALSE(ca[8]);  // the reference ended, the own recording goes on
    EXPECT_EQ(cb[8], (MinMax{-20000, 20000}));
    EXPECT_EQ(overlaySummary(a, b), "eigene Aufnahme: 0,20 s l\xC3\xA4nger, 6,0 dB lauter als die Referenzkurve");
    EXPECT_EQ(overlaySummary(b, a), "eigene Aufnahme: 0,20 s k\xC3\xBCrzer, 6,0 dB leiser als die Referenzkurve");
    EXPECT_EQ(overlaySummary(a, a), "eigene Aufnahme: gleich lang, gleich laut als die Referenzkurve");
}

}  // namespace
}  // namespace nerq::wavecompare
