/*
 * Tests layoutAbout, which turns the measured extents of the About box's parts into positions and
 * a client size. Each test starts from typicalParts, changes one part, and checks the boxes that
 * come back: the order from the top down, the margins and gaps, centring, alignment of the text
 * lines, and the optional parts (help button, institution) that take no room once reset. The
 * expected numbers are worked out by hand from the extents below.
 */
#include "widgets/about_layout.h"

#include <gtest/gtest.h>

namespace nerq::widgets {
namespace {

// Width and height of each part of a typical box. instit and help are optional, hence the explicit
// Extent; resetting them drops their line or button.
AboutParts typicalParts() {
    AboutParts parts;
    parts.icon = {32, 32};
    parts.head1 = {200, 20};
    parts.head2 = {100, 20};
    parts.picture = {240, 48};
    parts.instit = Extent{120, 20};
    parts.copyright = {200, 20};
    parts.www = {180, 20};
    parts.email = {190, 20};
    parts.help = Extent{80, 30};
    parts.ok = {80, 30};
    parts.systemLine = {150, 15};
    parts.versionDate = {130, 15};
    return parts;
}

TEST(AboutLayout, TheBoxIsBuiltFromTheTopDown) {
    const AboutGeometry g = layoutAbout(typicalParts());
    EXPECT_EQ(g.clientWidth, 380);  // 360 at least, and 20 more
    EXPECT_EQ(g.icon.left, 10);
    EXPECT_EQ(g.icon.top, 12);
    EXPECT_EQ(g.head1.top, 12);
    EXPECT_EQ(g.head2.top, 32);
    // head2 ends at 32 + 20 = 52, and the picture follows 10 below.
    EXPECT_EQ(g.picture.top, 62);
    EXPECT_EQ(g.picture.left, 70);  // centred
    ASSERT_TRUE(g.instit);
    // The picture ends at 62 + 48 = 110; the text lines start 12 below it and follow each other
    // without a gap: 122, 142, 162, 182.
    EXPECT_EQ(g.instit->top, 122);
    EXPECT_EQ(g.copyright.top, 142);
    EXPECT_EQ(g.www.top, 162);
    EXPECT_EQ(g.email.top, 182);
    ASSERT_TRUE(g.help);
    // The e-mail line ends at 202; the buttons sit 10 below it.
    EXPECT_EQ(g.help->top, 212);
    EXPECT_EQ(g.ok.top, 212);
    EXPECT_EQ(g.systemLine.left, 10);
    EXPECT_GT(g.systemLine.top, g.ok.bottom());
    // The version date ends 10 from the right edge: 380 - 10.
    EXPECT_EQ(g.versionDate.right(), 370);
    EXPECT_EQ(g.versionDate.top, g.systemLine.top);
    EXPECT_EQ(g.clientHeight, g.systemLine.bottom() + 10);
}

TEST(AboutLayout, ButtonsSitAtTheRightEdge) {
    AboutParts parts = typicalParts();
    AboutGeometry g = layoutAbout(parts);
    EXPECT_EQ(g.help->right(), g.clientWidth - 10);
    EXPECT_EQ(g.ok.right(), g.help->left - 20);

    parts.help.reset();
    g = layoutAbout(parts);
    EXPECT_FALSE(g.help);
    EXPECT_EQ(g.ok.right(), g.clientWidth - 20);
    EXPECT_EQ(g.ok.top, g.email.bottom() + 10);
}

TEST(AboutLayout, TheWidestLineWidensTheBox) {
    struct Case {
        const char* what;
        // A pointer to member, so that each case can set a different part through one assignment.
        Extent AboutParts::*part;
        int width;
        int clientWidth;
    };
    // Text lines widen the box to their width plus 62 and the picture to its width plus 20; a
    // narrow line leaves the minimum of 380.
    for (const auto& [what, part, width, clientWidth] : std::initializer_list<Case>{
             {"head1", &AboutParts::head1, 500, 562},        // width + 42 + 20
             {"copyright", &AboutParts::copyright, 450, 512},
             {"e-mail", &AboutParts::email, 400, 462},
             {"head2 beside the icon", &AboutParts::head2, 400, 472},  // right edge 52 + 400, + 20
             {"picture", &AboutParts::picture, 420, 440},
             {"narrow", &AboutParts::head1, 10, 380}}) {
        AboutParts parts = typicalParts();
        parts.*part = {width, 20};
        EXPECT_EQ(layoutAbout(parts).clientWidth, clientWidth) << what;
    }
    AboutParts parts = typicalParts();
    // instit is optional and cannot be reached through an Extent member pointer, so it is set here
    // on its own.
    parts.instit = Extent{500, 20};
    EXPECT_EQ(layoutAbout(parts).clientWidth, 562) << "institution";
}

TEST(AboutLayout, HeadLinesAreCentredButNeverUnderTheIcon) {
    AboutParts parts = typicalParts();
    AboutGeometry g = layoutAbout(parts);
    EXPECT_EQ(g.head1.left, 90);   // (380 - 200) / 2
    EXPECT_EQ(g.head2.left, 140);  // (380 - 100) / 2
    // Centred, 300 wide would start at (380 - 300) / 2 = 40, left of 52, so it is pushed right to
    // 52. The box stays 380 wide, because 300 + 62 = 362.
    parts.head1 = {300, 20};
    g = layoutAbout(parts);
    EXPECT_EQ(g.head1.left, 52);  // the icon's right edge + 10
}

TEST(AboutLayout, LowHeadLinesLeaveRoomForTheIcon) {
    AboutParts parts = typicalParts();
    parts.head1 = {100, 5};
    parts.head2 = {100, 5};
    // The head lines end above the icon's bottom at 12 + 32 = 44, so the picture starts below the
    // icon, 2 further, plus the usual 10.
    EXPECT_EQ(layoutAbout(parts).picture.top, 12 + 32 + 2 + 10);
}

TEST(AboutLayout, TheLinesFollowTheAlignment) {
    AboutParts parts = typicalParts();
    parts.alignment = AboutAlignment::Left;
    AboutGeometry g = layoutAbout(parts);
    for (const Box& line : {*g.instit, g.copyright, g.www, g.email}) EXPECT_EQ(line.left, 10);
    parts.alignment = AboutAlignment::Right;
    g = layoutAbout(parts);
    for (const Box& line : {*g.instit, g.copyright, g.www, g.email}) EXPECT_EQ(line.right(), 370);
    parts.alignment = AboutAlignment::Centre;
    g = layoutAbout(parts);
    EXPECT_EQ(g.instit->left, 130);
    EXPECT_EQ(g.copyright.left, 90);
}

TEST(AboutLayout, AnEmptyInstitutionTakesNoLine) {
    AboutParts parts = typicalParts();
    parts.instit.reset();
    const AboutGeometry g = layoutAbout(parts);
    EXPECT_FALSE(g.instit);
    EXPECT_EQ(g.copyright.top, 122);
}

}  // namespace
}  // namespace nerq::widgets
