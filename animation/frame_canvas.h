#pragma once
// Where the frames of an animation go: an image of the target rectangle's size that a frame is
// painted into and then shown (in a window, a file).
#include "animation/painter.h"

namespace nerq::animation {

class FrameCanvas {
public:
    virtual ~FrameCanvas() = default;
    virtual void setSize(int width, int height) = 0;
    // The image filled with the background, ready to paint on.
    virtual Painter& beginFrame(TColor background) = 0;
    // Shows the frame painted.
    virtual void endFrame() = 0;
};

}  // namespace nerq::animation
