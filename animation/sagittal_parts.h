#pragma once
// Which named parts of a sagittal drawing the articulation parameters move.
#include "animation/articulation.h"
#include "animation/draw_obj.h"

namespace nerq::animation {

// Attaches the translations that read `current` at drawing time (it must outlive the drawing's
// animations) and gives the lower jaw group, which the jaw angle rotates, or null.
TDrawGroup* attachArticulation(TDrawGroup& root, const ArticulationParams& current);

}  // namespace nerq::animation
