/*
 * Hand-written cases for clean, colourMarkers and removeDuplicateReadings, where colourMarkers is
 * run both with and without colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/transcription/code_renderers.h"

namespace nerq::transcription {
namespace {

TEST(Clean, SecondReadingStressBecomesApostropheAndSyllabicMarkGoes) {
    // The second-reading stress becomes an apostrophe and the syllabic sign vanishes, so a string
    // of only syllabic signs comes out empty.
    EXPECT_EQ(clean("\x91pA;\xA4l / 'pA;l"), "'pA;l / 'pA;l");
    EXPECT_EQ(clean("\xA4\xA4"), "");
    EXPECT_EQ(clean(""), "");
}

struct ColourCase {
    std::string_view code;
    std::string_view withColours;
    std::string_view without;
};

TEST(ColourMarkers, MarkersEllipsisAndStressBeforeTheLastByte) {
    // Any byte after the marker other than 0 or 1, even a letter, gives colour 7 and is consumed
    // with it.
    const ColourCase cases[] = {
        {"@1dO;m@0", "\\cb19 dO;m\\cb0 ", "dO;m"},
        {"@5a@xb", "\\cb7 a\\cb7 b", "ab"},
        {"\x85 n", "{\\f0 ...} n", "... n"},
        {"\x91n", "'n", "'n"},
        // The last byte is copied as it stands, whatever it is.
        {"n\x85", "n\x85", "n\x85"},
        {"n\x91", "n\x91", "n\x91"},
        {"n@", "n@", "n@"},
        {"@", "@", "@"},
        {"", "", ""},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(colourMarkers(c.code, true), c.withColours) << c.code;
        EXPECT_EQ(colourMarkers(c.code, false), c.without) << c.code;
    }
}

TEST(RemoveDuplicateReadings, DropsRepeatedReadingsOnly) {
    // Only " / " separates readings: "a/a" has one reading, "a /  a" has readings "a" and " a",
    // which differ, and " / " has two empty readings, of which one is kept.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"dom / dom", "dom"},
        {"[dom / dom]", "[dom]"},
        {"a / b / a / b / c", "a / b / c"},
        {"a / b", "a / b"},
        {"[a / b]", "[a / b]"},
        {"a/a", "a/a"},
        {"a /  a", "a /  a"},
        {" / ", ""},
        {"", ""},
        // A lone bracket is kept where it stood, neither lost nor matched by a new one.
        {"[a / a", "[a"},
        {"a / a]", "a]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(removeDuplicateReadings(std::string(text)), expected) << text;
}

}  // namespace
}  // namespace nerq::transcription
