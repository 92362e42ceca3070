#pragma once
// The articulation parameters of one position of the speech organs, as a section of the
// parameter file gives them, and the step between two positions.
#include <array>
#include <string_view>

#include "animation/draw_types.h"
#include "animation/ini_list.h"

namespace nerq::animation {

struct ArticulationParams {
    double jawAngle = 0;   // "a", radians
    int lipOpening = 0;    // L, from the jaw angle
    int Lx = 0;            // upper lip, inner edge
    int Ux = 0, Uy = 0;    // lower lip, outer edge
    int Gx = 0;            // palate
    std::array<TPoint, 3> tongue{};  // front, middle, back ("Z1x", "Z1y", ...)
    int ST = 0;            // voicing symbol
    int Br = 0;            // lip spreading
    bool operator==(const ArticulationParams&) const = default;
};

// L = round(round(-a × 1000) × 5 ÷ 20).
int lipOpeningOf(double jawAngle);

// A decimal number with "." or "," as separator; 0 for anything else (and for values beyond
// a full turn, which no drawing can show).
double parseJawAngle(std::string_view text);

// The position of that section; missing keys, values that are no number and values beyond
// ±100000 read as 0, and so does a missing section.
ArticulationParams readArticulation(const TIniList& parameters, std::string_view section);

// The parameters d ticks into a transition of `length` ticks (0 < d < length).
ArticulationParams interpolate(const ArticulationParams& start, const ArticulationParams& target, int d, int length);

}  // namespace nerq::animation
