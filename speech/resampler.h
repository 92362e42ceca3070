#pragma once
// Changing the sample rate of recorded speech with a windowed-sinc filter: band-limited, so
// going down in rate leaves no aliasing and going up adds no images.
#include <cstdint>
#include <vector>

namespace nerq::speech {

// The samples of one channel at `to` Hz; `from` and `to` must be above 0.
std::vector<float> resample(const std::vector<float>& samples, std::uint32_t from, std::uint32_t to);

}  // namespace nerq::speech
