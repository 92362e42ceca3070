#pragma once
// What a drawing needs from a canvas. Points are device pixels; colours are 0x00BBGGRR. Lines
// are drawn without smoothing, so that a flood fill finds closed borders of exactly one colour.
#include <array>
#include <optional>
#include <span>

#include "animation/draw_types.h"

namespace nerq::animation {

class Painter {
public:
    virtual ~Painter() = default;
    virtual void drawLine(TPoint from, TPoint to, TColor pen, int width) = 0;
    virtual void drawBezier(const std::array<TPoint, 4>& points, TColor pen, int width) = 0;
    virtual void drawPolygon(std::span<const TPoint> points, TColor pen, int width, TColor brush) = 0;
    // With a border: fills the area around the seed up to pixels of the border colour; without:
    // the area of the colour found at the seed. Never past the canvas.
    virtual void floodFill(TPoint seed, TColor fill, std::optional<TColor> border) = 0;
};

}  // namespace nerq::animation
