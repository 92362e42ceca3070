/*
 * Fits a window rectangle into a screen rectangle.
 */
#include "platform/ui/window_geometry.h"

#include <algorithm>

namespace nerq::ui {

Geometry fitIntoScreen(Geometry window, const Geometry& screen) {
    window.width = std::min(window.width, screen.width);
    window.height = std::min(window.height, screen.height);
    // Cutting the size first keeps the clamp's low bound at or below its high one: left 1800 and
    // width 400 on a 1920-wide screen give 1520.
    window.left = std::clamp(window.left, screen.left, screen.left + screen.width - window.width);
    window.top = std::clamp(window.top, screen.top, screen.top + screen.height - window.height);
    return window;
}

}  // namespace nerq::ui
