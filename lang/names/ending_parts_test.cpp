#include "lang/names/ending_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/text_test_util.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::u8;

TEST(EndingParts, SplitAtUnderscore) {
    using Parts = std::vector<std::string_view>;
    EXPECT_EQ(endingParts("ab_c_d"), (Parts{"ab", "c", "d"}));
    EXPECT_EQ(endingParts("abc"), (Parts{"abc"}));
    EXPECT_EQ(endingParts(""), (Parts{""}));
    EXPECT_EQ(endingParts("ab_"), (Parts{"ab"}));
    EXPECT_EQ(endingParts("_a"), (Parts{"", "a"}));
    EXPECT_EQ(endingParts("a__"), (Parts{"a", ""}));
}

class RenderEnding : public ::testing::Test {
protected:
    const std::vector<std::string> descriptions = {"k=" + cp("Verkleinerung -к-"), "u=" + cp("Koseform -уш-")};

    std::string render(const char* ending, const char* code, const char* options) {
        return u8(renderEnding(cp(ending), code, NameOptions::parse(options), descriptions));
    }
};

TEST_F(RenderEnding, PlainTextLeavesOutTheSeparators) {
    EXPECT_EQ(render("ушк_а", "", ""), "ушка");
    EXPECT_EQ(render("ушк_а", "u1", ""), "ушка");
}

TEST_F(RenderEnding, RichTextColoursEachPart) {
    // Literal endings and codes without a final "1" cycle through 11, 10, 17.
    EXPECT_EQ(render("ень_к_а_х", "", "r"), "\\cf11 ень\\cf10 к\\cf17 а\\cf11 х");
    EXPECT_EQ(render("ень_к_а", "uk", "r"), "\\cf11 ень\\cf10 к\\cf17 а");
    // A code ending in "1": its last part is the case ending, in colour 08.
    EXPECT_EQ(render("ушк_а", "u1", "r"), "\\cf11 ушк\\cf08 а");
    EXPECT_EQ(render("ушк_", "u1", "r"), "\\cf08 ушк");
    EXPECT_EQ(render("", "", "r"), "\\cf11 ");
}

TEST_F(RenderEnding, DescriptionsPrecedeThePartsOfACode) {
    EXPECT_EQ(render("ушк_а", "u1", "m"),
              "{\\se{\\p\\plain\\v Suffix 1\"u1\": \\cchs204 Koseform -уш-}ушк}"
              "{\\se{\\p\\plain\\v Endung \\cchs204 а}а}");
    EXPECT_EQ(render("ушк_а", "u1", "rm"),
              "{\\se{\\p\\plain\\v Suffix 1\"u1\": \\cchs204 Koseform -уш-}\\cf11 ушк}"
              "{\\se{\\p\\plain\\v Endung \\cchs204 а}\\cf08 а}");
    // A part beyond the code's length has no character to describe; an unknown one is empty.
    EXPECT_EQ(render("к_а_х", "kz", "m"),
              "{\\se{\\p\\plain\\v Suffix 1\"kz\": \\cchs204 Verkleinerung -к-}к}"
              "{\\se{\\p\\plain\\v Suffix 2\"kz\": \\cchs204 }а}"
              "{\\se{\\p\\plain\\v Suffix 3\"kz\"}х}");
    // A literal ending has no code to describe.
    EXPECT_EQ(render("ушк_а", "", "m"), "ушка");
}

}  // namespace
}  // namespace nerq::names
