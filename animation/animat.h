#pragma once
// Translations that animation attaches to the points of drawing objects. A translation may be
// applied to several objects (a contour and its neighbour); it lives as long as one application
// holds it, so it can never be freed while still in use.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "animation/draw_types.h"

namespace nerq::animation {

class TAnimatTranslat {
public:
    using Callback = std::function<TPoint()>;
    explicit TAnimatTranslat(TPoint offset, Callback callback = {}) : offset_(offset), callback_(std::move(callback)) {}
    // The callback's result when there is one, else the fixed offset.
    TPoint currentOffset() const { return callback_ ? callback_() : offset_; }

private:
    TPoint offset_;
    Callback callback_;
};

// One application: the translation and the points it moves (bit i for point i).
struct TAnimatApplic {
    std::shared_ptr<TAnimatTranslat> translat;
    std::uint8_t mask = 0;
};

using TAnimatList = std::vector<TAnimatApplic>;

}  // namespace nerq::animation
