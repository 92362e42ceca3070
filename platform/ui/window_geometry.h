#pragma once
// Where a window may lie: a size cut to the screen and a place that keeps it on the screen.
namespace nerq::ui {

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Geometry&) const = default;
};

// The window no larger than the screen and moved so that it lies inside it.
Geometry fitIntoScreen(Geometry window, const Geometry& screen);

}  // namespace nerq::ui
