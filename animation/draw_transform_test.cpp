// Transforms of the points before drawing, lookup by path and attaching translations.
#include <gtest/gtest.h>

#include "animation/draw_file.h"
#include "animation/draw_lookup.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {
namespace {

// The parsed items go into root.children, so every object read has an owning group above it, and
// lookups start from that group.
class Drawing : public ::testing::Test {
protected:
    void read(std::string_view text) { parseDrawing(root.children, text); }
    TDrawObj& at(std::string_view path) {
        TDrawObj* found = findObject(root, path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
    TDrawGroup& group(std::string_view path) { return static_cast<TDrawGroup&>(at(path)); }
    static TAnimatTranslat::Callback shift(TPoint by) {
        return [by] { return by; };
    }
    TDrawGroup root;
};

// Path segments are separated by a backslash and matched without regard to case; an unnamed object
// answers to its kind's name.
TEST_F(Drawing, FindsByPathIgnoringCaseAndByKindNameForUnnamedObjects) {
    read("G \"Lippen\" {\r\nL $0,1, 1,1, 2,2, 0\r\nP $0,1,$0, 1,1, E\r\nG \"innen\" {\r\nB \"  oben links\" $0,1, 1,1, 1,1, 1,1, 1,1, 0\r\n}\r\n}\r\n"
         "G \"Z\xC4HNE\" {\r\n}\r\n");
    struct Case {
        std::string path;
        bool found;
        DrawKind kind;
    } cases[] = {
        {"Lippen\\Poly", true, DrawKind::Poly},
        {"LIPPEN\\line", true, DrawKind::Line},
        {"lippen\\Innen\\OBEN LINKS", true, DrawKind::Bezier},  // leading blanks of a name do not count
        {"z\xE4hne", true, DrawKind::Group},                     // Western upper case
        {"Lippen\\Flood", false, DrawKind::Flood},
        {"Lippen\\Poly\\x", false, DrawKind::Poly},  // a polygon is no group
        {"Lippe", false, DrawKind::Group},
        {"", false, DrawKind::Group},
    };
    for (const Case& c : cases) {
        TDrawObj* found = findObject(root, c.path);
        ASSERT_EQ(found != nullptr, c.found) << c.path;
        if (found) {
            EXPECT_EQ(found->kind(), c.kind) << c.path;
        }
    }
}

// The root is reset before each case, and each expected result shows only that case's shift of (3,
// 0).
TEST_F(Drawing, TranslationMasksMoveThePointsTheyName) {
    read("G \"g\" {\r\nL \"line\" $0,1, 0,0, 10,0, 0\r\nP \"poly\" $0,1,$0, 0,0, 1,1, 2,2, E\r\n}\r\n");
    struct Case {
        const char* path;
        std::uint8_t mask;
        TPointArray expected;
    } cases[] = {
        {"g\\line", 12, {{0, 0}, {10, 0}}},  // a line has no points 2 and 3
        {"g\\line", 3, {{3, 0}, {13, 0}}},
        {"g\\line", 2, {{0, 0}, {13, 0}}},
        {"g\\poly", 0, {{3, 0}, {4, 1}, {5, 2}}},  // 0 moves a whole polygon
        {"g\\poly", 5, {{3, 0}, {1, 1}, {5, 2}}},
    };
    for (const Case& c : cases) {
        root.reset();
        ASSERT_TRUE(attachTranslation(root, c.path, c.mask, false, shift({3, 0}), 0));
        EXPECT_EQ(at(c.path).transformedPoints(), c.expected) << c.path << " mask " << int(c.mask);
    }
}

// The expected points show b's first point and a's second point moved by (0, 5), and c's second
// point and a's first point moved by (7, 0).
TEST_F(Drawing, NeighbourMasksFollowTheChainAroundWhenItIsClosed) {
    read("G \"g\" {\r\nL \"a\" $0,1, 0,0, 10,0, 0\r\nF $0, 5,5,\r\nL \"b\" $0,1, 10,0, 10,10, 0\r\nL \"c\" $0,1, 10,10, 0,0, 1\r\n}\r\n");
    // Previous of b is a (the flood fill is no contour); next of c is a, since c closes the chain.
    attachTranslation(root, "g\\b", 1, true, shift({0, 5}), 2);
    attachTranslation(root, "g\\c", 2, false, shift({7, 0}), 1);
    EXPECT_EQ(at("g\\a").transformedPoints(), (TPointArray{{7, 0}, {10, 5}}));
    EXPECT_EQ(at("g\\b").transformedPoints(), (TPointArray{{10, 5}, {10, 10}}));
    EXPECT_EQ(at("g\\c").transformedPoints(), (TPointArray{{10, 10}, {7, 0}}));
    // An unknown path returns false.
    EXPECT_FALSE(attachTranslation(root, "g\\nichts", 1, true, shift({1, 1}), 2));
}

TEST_F(Drawing, AnOpenChainHasNoNeighbourBeyondItsEnds) {
    // Neither a's first point nor b's second point has a neighbour to move.
    read("G \"g\" {\r\nL \"a\" $0,1, 0,0, 10,0, 0\r\nL \"b\" $0,1, 10,0, 10,10, 0\r\n}\r\n");
    attachTranslation(root, "g\\a", 1, true, shift({1, 1}), 2);
    attachTranslation(root, "g\\b", 2, false, shift({1, 1}), 1);
    EXPECT_EQ(at("g\\a").transformedPoints(), (TPointArray{{1, 1}, {10, 0}}));
    EXPECT_EQ(at("g\\b").transformedPoints(), (TPointArray{{10, 0}, {11, 11}}));
}

// The curve's 'r1r2' exempts its points 1 and 2, while the polygon has only its first four points
// turned.
TEST_F(Drawing, GroupRotationTurnsTheFirstFourPointsThatAreNotExempt) {
    read("G \"g\" 100,100, {\r\n"
         "B \"curve\" 'r1r2' $0,1, 10,0, 10,0, 10,0, 0,10, 0\r\n"
         "P \"poly\" $0,1,$0, 10,0, 10,0, 10,0, 10,0, 10,0, 10,0, 10,0, E\r\n"
         "G \"inner\" {\r\nL \"l\" $0,1, 0,-10, 0,10, 0\r\n}\r\n}\r\n");
    group("g").setRotation({0, 0}, 3.14159265358979323846L / 2);  // a quarter turn about (100, 100)
    // Point 0 goes from (110,100) to (100,110), points 1 and 2 stay as they are, and point 3 goes
    // from (100,110) to (90,100).
    EXPECT_EQ(at("g\\curve").transformedPoints(), (TPointArray{{100, 110}, {110, 100}, {110, 100}, {90, 100}}));
    const TPointArray poly = at("g\\poly").transformedPoints();
    EXPECT_EQ(poly, (TPointArray{{100, 110}, {100, 110}, {100, 110}, {100, 110}, {110, 100}, {110, 100}, {110, 100}}));
    // Enclosing groups rotate their descendants too.
    EXPECT_EQ(at("g\\inner\\l").transformedPoints(), (TPointArray{{110, 100}, {90, 100}}));
    // After the reset the inner line is back at its unturned points.
    group("g").reset();
    EXPECT_EQ(at("g\\inner\\l").transformedPoints(), (TPointArray{{100, 90}, {100, 110}}));
}

// The line sits at the top level, so the scale of root.children applies to it directly.
TEST_F(Drawing, TheRootScaleMultipliesThenDividesToTheNearestInteger) {
    read("L \"l\" $0,1, 3,-3, 150,299, 0\r\n");
    struct Case {
        int numerator, denominator;
        TPointArray expected;
    } cases[] = {
        {600, 300, {{6, -6}, {300, 598}}},
        {400, 300, {{4, -4}, {200, 399}}},  // 3 x 4/3 = 4, 299 x 4/3 = 398.67
        {1, 2, {{2, -2}, {75, 150}}},        // halves round away from zero
    };
    for (const Case& c : cases) {
        root.children.setScale(c.numerator, c.denominator);
        EXPECT_EQ(at("l").transformedPoints(), c.expected) << c.numerator << "/" << c.denominator;
    }
    // A denominator of zero is refused with an error instead of being used as a divisor.
    try {
        root.children.setScale(1, 0);
        FAIL();
    } catch (const NerqError& e) {
        EXPECT_STREQ(e.what(), "Scale: 2. Parm<=0 !");
    }
}

// The expected values show each coordinate held between -1 and the extent, here 100 by 50.
TEST_F(Drawing, SettingAPointKeepsItInsideTheExtent) {
    read("O 100,50\r\nL \"l\" $0,1, 0,0, 1,1, 0\r\n");
    at("l").setPoint(0, {500, -7});
    at("l").setPoint(1, {-1, 50});
    EXPECT_EQ(at("l").points, (TPointArray{{100, -1}, {-1, 50}}));
    // Moving a point marks the drawing as modified.
    EXPECT_TRUE(root.children.modified);
    // An extent below -1 from a damaged file leaves -1 as the only place.
    read("O -5,-5\r\nL \"l\" $0,1, 0,0, 1,1, 0\r\n");
    at("l").setPoint(0, {3, -9});
    EXPECT_EQ(at("l").points[0], (TPoint{-1, -1}));
}

}  // namespace
}  // namespace nerq::animation
