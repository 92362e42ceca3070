// The points of an object as they are drawn.
#include <algorithm>
#include <cmath>

#include "animation/draw_obj.h"

namespace nerq::animation {

namespace {

// Clamps to plus or minus 1e7 before converting, so that no result overflows int32, and then
// rounds to an integer in the current rounding mode.
std::int32_t toInt(long double v) {
    // Coordinates far outside any canvas are held at a bound the painter can still take.
    constexpr long double kLimit = 1e7L;
    return static_cast<std::int32_t>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

// Adds each attached translation's current offset in turn. Bit i of the mask selects point i, so
// only the first 8 points can be chosen. A mask of 0 moves every point of a polygon but nothing of
// other objects; for example, mask 5 on a polygon moves points 0 and 2.
void applyAnimations(const TDrawObj& object, TPointArray& points) {
    const bool polygon = object.kind() == DrawKind::Poly;
    for (const TAnimatApplic& applic : object.animations) {
        const TPoint d = applic.translat->currentOffset();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool moves = (polygon && applic.mask == 0) || (i < 8 && ((applic.mask >> i) & 1));
            if (moves) points[i] = {points[i].x + d.x, points[i].y + d.y};
        }
    }
}

// Turns p about the centre by keeping its distance and adding angle to its direction; with y
// pointing down, a positive quarter turn takes (110,100) about (100,100) to (100,110).
TPoint rotated(TPoint p, TPoint centre, long double angle) {
    const long double dx = p.x - centre.x, dy = p.y - centre.y;
    const long double length = std::hypot(dx, dy);
    const long double direction = std::atan2(dy, dx) + angle;
    return {toInt(centre.x + length * std::cos(direction)), toInt(centre.y + length * std::sin(direction))};
}

void applyGroupRotations(const TDrawObj& object, TPointArray& points) {
    // Walks outward from the innermost enclosing group to the outermost, each turning about its
    // own rotationCentre, and stops at a list with no owning group.
    for (const TDrawObjList* list = object.owner; list && list->ownerGroup; list = list->ownerGroup->owner) {
        const TDrawGroup& group = *list->ownerGroup;
        if (group.angle == 0) continue;
        // Only the first four points are turned; points beyond them, such as the rest of a
        // polygon, keep their place.
        for (std::size_t i = 0; i < points.size() && i < 4; ++i)
            if (!object.isRotationExempt(i)) points[i] = rotated(points[i], group.rotationCentre, group.angle);
    }
}

// Multiply, then divide, rounding halves away from zero.
std::int32_t scaled(std::int32_t v, std::int64_t numerator, std::int64_t denominator) {
    // The product is formed in 64 bits, so a 32-bit coordinate times a 32-bit numerator cannot
    // overflow.
    const std::int64_t product = v * numerator;
    const std::int64_t half = denominator / 2;
    // C++ division truncates toward zero, so adding or subtracting half the denominator first
    // rounds halves outward. For example, -3 × 1 / 2 gives (-3 - 1) / 2 = -2.
    const std::int64_t q = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(q, -10'000'000, 10'000'000));
}

}  // namespace

// Works on a copy, leaving the stored points alone: animations first, then group rotations, then
// the root list's scale.
TPointArray TDrawObj::transformedPoints() const {
    TPointArray result = points;
    applyAnimations(*this, result);
    applyGroupRotations(*this, result);
    // An object without an owning list is never scaled, and the scale is skipped when it is 1:1.
    if (owner) {
        const TDrawObjList& root = owner->root();
        if (root.scaleNumerator != root.scaleDenominator)
            for (TPoint& p : result)
                p = {scaled(p.x, root.scaleNumerator, root.scaleDenominator), scaled(p.y, root.scaleNumerator, root.scaleDenominator)};
    }
    return result;
}

}  // namespace nerq::animation
