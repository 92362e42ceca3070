/*
 * Checks resample on sine tones. The output length must be ceil(input × to / from). Pitch is
 * measured by upward zero crossings and must survive. The level is an RMS taken away from both
 * ends and must survive too. A tone the new rate cannot hold must vanish, and an empty input must
 * stay empty.
 */
#include "speech/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nerq::speech {
namespace {

std::vector<float> tone(double hz, std::uint32_t rate, double seconds) {
    // An amplitude of 0.5 gives an RMS of about 0.354.
    std::vector<float> samples(std::size_t(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.5 * std::sin(2.0 * std::numbers::pi * hz * double(i) / rate));
    return samples;
}

// Root mean square away from both ends, where the filter sees only half its taps.
double level(const std::vector<float>& samples) {
    // A tenth of the samples is left out at each end.
    const std::size_t margin = samples.size() / 10;
    double sum = 0;
    for (std::size_t i = margin; i + margin < samples.size(); ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(samples.size() - 2 * margin));
}

// How often the signal crosses zero upwards, per second.
double frequency(const std::vector<float>& samples, std::uint32_t rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    // Upward crossings scaled from the length of the signal to one second, which is close to the
    // tone's frequency.
    return crossings * double(rate) / double(samples.size());
}

TEST(Resampler, KeepsPitchLevelAndLength) {
    const struct {
        std::uint32_t from, to;
        double hz;
    } cases[] = {{8000, 11025, 440}, {16000, 22050, 3000}, {48000, 44100, 1000}, {96000, 44100, 15000},
                 {22050, 22050, 440}};
    for (const auto& c : cases) {
        const auto in = tone(c.hz, c.from, 0.5);
        const auto out = resample(in, c.from, c.to);
        // Example: 8000 to 11025 Hz over 4000 input samples gives 5512.5, so 5513 output samples
        // are expected.
        EXPECT_EQ(out.size(), std::size_t(std::ceil(double(in.size()) * c.to / c.from))) << c.from;
        // The pitch may be off by 1% plus 4 Hz, which covers the half period lost at the start and
        // the end.
        EXPECT_NEAR(frequency(out, c.to), c.hz, c.hz * 0.01 + 4) << c.from << " -> " << c.to;
        EXPECT_NEAR(level(out), level(in), 0.01) << c.from << " -> " << c.to;
    }
}

TEST(Resampler, WhatTheNewRateCannotHoldIsRemovedNotFoldedBack) {
    // 23 kHz would come back as a 21.1 kHz tone in 44.1 kHz sound.
    const auto out = resample(tone(23000, 48000, 0.5), 48000, 44100);
    // 23 kHz lies above the 22.05 kHz that 44.1 kHz can hold. The limit is about 1% of the input
    // RMS of 0.354.
    EXPECT_LT(level(out), 0.35 * 0.01);
}

// An empty input returns at once, whatever the rates.
TEST(Resampler, NothingStaysNothing) { EXPECT_TRUE(resample({}, 8000, 11025).empty()); }

}  // namespace
}  // namespace nerq::speech
