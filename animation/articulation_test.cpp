/*
 * Tests the jaw-angle parser, the lip-opening formula, reading a position from parameter text and
 * the integer rounding of interpolation, each as a table of cases.
 */
#include "animation/articulation.h"

#include <gtest/gtest.h>

namespace nerq::animation {
namespace {

TEST(Articulation, TheJawAngleTakesPointOrCommaAndCountsAnythingElseAsZero) {
    struct Case {
        const char* text;
        double angle;
    } cases[] = {
        {"-0.12", -0.12}, {"-0,12", -0.12}, {" 0,5 ", 0.5}, {"+1", 1}, {"", 0}, {"abc", 0},
        {"0.1x", 0}, {"1e3", 0}, {"nan", 0}, {"99", 0}, {"-0,1,2", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(parseJawAngle(c.text), c.angle) << c.text;
}

TEST(Articulation, TheLipOpeningFollowsTheJawAngle) {
    // L = round(round(-a x 1000) x 5 / 20); halves go to the even neighbour.
    struct Case {
        double angle;
        int opening;
    } cases[] = {{-0.12, 30}, {-0.01, 2}, {-0.002, 0}, {-0.006, 2}, {-0.01, 2}, {-0.014, 4}, {0.04, -10}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(lipOpeningOf(c.angle), c.opening) << c.angle;
}

TEST(Articulation, ReadsAPositionAndGivesZerosForWhatIsMissingOrBroken) {
    TIniList svd("/nonexistent/a.svd");
    // Uy is no number and Br lies beyond 100000, so both read as 0. Z1 is given in full, Z2 not at
    // all and Z3 only with y, so the x of Z3 is 0.
    svd.parse("[a]\r\na=-0,12\r\nLx=-7\r\nUx=3\r\nUy=x\r\nGx=12\r\nZ1x=1\r\nZ1y=2\r\nZ3y=-30\r\nST=100\r\nBr=999999\r\n");
    const ArticulationParams p = readArticulation(svd, "a");
    EXPECT_DOUBLE_EQ(p.jawAngle, -0.12);
    EXPECT_EQ(p.lipOpening, 30);
    EXPECT_EQ(p.Lx, -7);
    EXPECT_EQ(p.Ux, 3);
    EXPECT_EQ(p.Uy, 0);
    EXPECT_EQ(p.Gx, 12);
    EXPECT_EQ(p.tongue[0], (TPoint{1, 2}));
    EXPECT_EQ(p.tongue[2], (TPoint{0, -30}));
    EXPECT_EQ(p.ST, 100);
    EXPECT_EQ(p.Br, 0);
    // A section that is absent gives the default value in every field.
    EXPECT_EQ(readArticulation(svd, "fehlt"), ArticulationParams{});
}

TEST(Articulation, InterpolationDividesIntegersTowardsZero) {
    ArticulationParams start, target;
    start.jawAngle = 0;
    target.jawAngle = -0.12;
    target.Lx = -7;
    target.tongue[1] = {10, -25};
    target.ST = 100;
    struct Case {
        int d;
        double angle;
        int opening, Lx;
        TPoint tongue;
        int ST;
    } cases[] = {
        {1, -0.04, 10, -2, {3, -8}, 33},
        {2, -0.08, 20, -4, {6, -16}, 66},
    };
    for (const Case& c : cases) {
        const ArticulationParams p = interpolate(start, target, c.d, 3);
        EXPECT_NEAR(p.jawAngle, c.angle, 1e-12) << c.d;
        EXPECT_EQ(p.lipOpening, c.opening) << c.d;
        EXPECT_EQ(p.Lx, c.Lx) << c.d;
        EXPECT_EQ(p.tongue[1], c.tongue) << c.d;
        EXPECT_EQ(p.ST, c.ST) << c.d;
    }
}

}  // namespace
}  // namespace nerq::animation
