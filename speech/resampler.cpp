#include "speech/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nerq::speech {
namespace {

// Zero crossings of the sinc on each side: enough for speech to stay clean.
constexpr double kZeroCrossings = 32.0;
// Pass band up to this share of the lower Nyquist frequency, the rest is the transition.
constexpr double kPassBand = 0.9;

double sinc(double x) {
    if (std::abs(x) < 1e-9) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Blackman window over -1..1.
double window(double x) {
    if (std::abs(x) >= 1.0) return 0.0;
    const double t = std::numbers::pi * (x + 1.0);
    return 0.42 - 0.5 * std::cos(t) + 0.08 * std::cos(2.0 * t);
}

}  // namespace

std::vector<float> resample(const std::vector<float>& samples, std::uint32_t from, std::uint32_t to) {
    if (from == to || samples.empty()) return samples;
    const double step = double(from) / double(to);  // input samples per output sample
    const double cutoff = kPassBand * std::min(1.0, 1.0 / step);  // in input Nyquist units
    const double halfWidth = kZeroCrossings / cutoff;               // in input samples
    const auto count = std::size_t(std::ceil(double(samples.size()) / step));
    std::vector<float> out(count);
    const auto last = std::ptrdiff_t(samples.size()) - 1;
    for (std::size_t n = 0; n < count; ++n) {
        const double centre = double(n) * step;
        const auto first = std::max<std::ptrdiff_t>(0, std::ptrdiff_t(std::ceil(centre - halfWidth)));
        const auto end = std::min<std::ptrdiff_t>(last, std::ptrdiff_t(std::floor(centre + halfWidth)));
        double sum = 0.0;
        for (std::ptrdiff_t k = first; k <= end; ++k) {
            const double distance = centre - double(k);
            sum += samples[std::size_t(k)] * cutoff * sinc(cutoff * distance) * window(distance / halfWidth);
        }
        out[n] = float(sum);
    }
    return out;
}

}  // namespace nerq::speech
