#include "widgets/marked_display.h"

#include <gtest/gtest.h>

namespace nerq::widgets {
namespace {

struct Shown {
    const char* stored;    // CP1251
    const char16_t* shown;
};

// The box shows the vowel with its mark; marks that have no letter yet stay written.
const Shown kShown[] = {
    {"\xE4\\acu \xEE\xEC", u"до\u0301м"},                         // д\acu ом
    {"\\gra \xE0\\dot \xEE", u"а\u0300о\u0307"},
    {"\\acu \xB8", u"ё\u0301"},
    {"\\acu a", u"a\u0301"},                                      // a Latin letter takes it too
    {"\xEC\\acu ", u"м\\acu "},                                   // typed mark, no vowel yet
    {"\xEC\\acu \\gra \\dot ", u"м\\acu \\gra \\dot "},           // marks before marks stay written
    {"\\acu \\dot \xEE", u"\\acu о\u0307"},
    {"\\acu 1 \\acu  ", u"\\acu 1 \\acu  "},                     // before a digit or a blank
    {"\\ac\xEE", u"\\acо"},                                       // no control word
    {"", u""},
};

TEST(MarkedDisplay, ShowsMarksOverTheirLettersAndReadsBackExactly) {
    for (const Shown& c : kShown) {
        EXPECT_EQ(markedDisplay(c.stored), std::u16string(c.shown)) << c.stored;
        EXPECT_EQ(markedStored(c.shown), c.stored) << c.stored;
    }
}

TEST(MarkedDisplay, ATypedCombiningMarkIsStoredBeforeItsLetter) {
    EXPECT_EQ(markedStored(u"мука\u0301"), "\xEC\xF3\xEA\\acu \xE0");
}

struct Caret {
    const char* stored;
    std::size_t storedCaret;
    std::size_t displayCaret;
};

// "д\acu ом": д | \acu о | м  →  shown д | о́ | м
const Caret kCarets[] = {
    {"\xE4\\acu \xEE\xEC", 0, 0}, {"\xE4\\acu \xEE\xEC", 1, 1},
    {"\xE4\\acu \xEE\xEC", 3, 1},  // inside the mark: before the shown letter
    {"\xE4\\acu \xEE\xEC", 6, 1},  // between the mark and its letter
    {"\xE4\\acu \xEE\xEC", 7, 3}, {"\xE4\\acu \xEE\xEC", 8, 4},
    {"\xEC\\acu ", 6, 6},          // after a typed mark, which is shown written
    {"\xEC\\acu ", 99, 6},
};

TEST(MarkedDisplay, CaretsMapBetweenStoredAndShownText) {
    for (const Caret& c : kCarets) EXPECT_EQ(displayCaret(c.stored, c.storedCaret), c.displayCaret) << c.storedCaret;
    const std::u16string shown = markedDisplay("\xE4\\acu \xEE\xEC");
    const std::size_t expected[] = {0, 1, 7, 7, 8};  // between о and its mark counts as after both
    for (std::size_t caret = 0; caret < std::size(expected); ++caret)
        EXPECT_EQ(storedCaret(shown, caret), expected[caret]) << caret;
}

}  // namespace
}  // namespace nerq::widgets
