/*
 * Tests TSection built without an owner: looking up values by key, the stem length, the reference
 * and "+" line readings of the body, and numericValue falling back to zero.
 */
#include "common/sections/section.h"

#include <gtest/gtest.h>

#include "common/sections/sections_test_util.h"

namespace nerq::sections {
namespace {

using testing::cp;

TEST(SectionTest, FindsValuesByCaseInsensitiveKey) {
    const TSection section(nullptr, "a", cp("KEY=Wert\rÄB=ä\rfree text\rN=\rKEY=second\r"));
    EXPECT_EQ(section.value("key"), "Wert") << "the first line of the key";
    EXPECT_EQ(section.value(cp("äb")), cp("ä")) << "Western upper case on both sides";
    EXPECT_EQ(section.value("N"), "");
    EXPECT_EQ(section.value("free text"), std::nullopt) << "a line without = has no key";
    EXPECT_EQ(section.value("KE"), std::nullopt);
}

struct SectionCase {
    const char* body;
    int stem;
    bool reference;
    std::size_t plusLine;
};

TEST(SectionTest, InterpretsItsSpecialLines) {
    // In these cases a "~" line sets the stem only when its value is a number, and only a body
    // starting with "-" is a reference. plusLine is the position just past a line that is only
    // "+": 1 when the "+" stands at 0, 5 when it stands at 4. Lines such as "+x" or "++" give 0.
    const SectionCase cases[] = {
        {"", 0, false, 0},
        {"A=1\r~=2\r", 2, false, 0},
        {"A=1\r~=x\r", 0, false, 0},
        {"-see\r", 0, true, 0},
        {"A=1\r-x\r", 0, false, 0},
        {"+\rA=1\r", 0, false, 1},
        {"A=1\r+\rB=2\r", 0, false, 5},
        {"A=1\r+x\r++\r", 0, false, 0},
        {"A=1\r+", 0, false, 5},
    };
    for (const auto& c : cases) {
        const TSection section(nullptr, "a", c.body);
        EXPECT_EQ(section.stemLength(), c.stem) << c.body;
        EXPECT_EQ(section.isReference(), c.reference) << c.body;
        EXPECT_EQ(section.plusLine(), c.plusLine) << c.body;
    }
}

TEST(SectionTest, NumericValuesAreZeroUnlessANumber) {
    const TSection section(nullptr, "a", "N=42\rM=-7\rX=4x\rE=\rB= 12 \rH=99999999999\r");
    EXPECT_EQ(section.numericValue("N"), 42);
    EXPECT_EQ(section.numericValue("M"), -7);
    EXPECT_EQ(section.numericValue("X"), 0);
    EXPECT_EQ(section.numericValue("E"), 0);
    EXPECT_EQ(section.numericValue("B"), 12);
    EXPECT_EQ(section.numericValue("H"), 0) << "beyond 32 bits";
    EXPECT_EQ(section.numericValue("missing"), 0);
}

}  // namespace
}  // namespace nerq::sections
