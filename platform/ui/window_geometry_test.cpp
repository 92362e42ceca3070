#include "platform/ui/window_geometry.h"

#include <gtest/gtest.h>

namespace nerq::ui {
namespace {

TEST(FitIntoScreen, CutsTheSizeAndMovesTheWindowOntoTheScreen) {
    const Geometry screen{0, 0, 1920, 1080};
    const struct {
        Geometry window, fitted;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},       // inside: unchanged
        {{1800, 900, 400, 300}, {1520, 780, 400, 300}},     // over the right and bottom edges
        {{-50, -20, 400, 300}, {0, 0, 400, 300}},           // over the left and top edges
        {{10, 10, 5000, 3000}, {0, 0, 1920, 1080}},         // larger than the screen
        {{3000, 3000, 400, 300}, {1520, 780, 400, 300}},    // on a screen that is gone
    };
    for (const auto& c : cases) EXPECT_EQ(fitIntoScreen(c.window, screen), c.fitted);
    EXPECT_EQ(fitIntoScreen({-100, 0, 300, 200}, {-1280, 0, 3200, 1080}), (Geometry{-100, 0, 300, 200}));
}

}  // namespace
}  // namespace nerq::ui
