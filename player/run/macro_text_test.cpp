/*
 * Checks the joining, kind detection and handle parsing of viewer macros against fixed strings,
 * including embedded NULs and a megabyte of text.
 */
#include "player/run/macro_text.h"

#include <gtest/gtest.h>

namespace nerq::player {
namespace {

std::string joined(std::string_view batch) { return joinMacroLines(batchLines(batch)); }

// Each case runs through batchLines and joinMacroLines. A trailing line break leaves a line
// holding only "]", which is dropped together with its "_".
TEST(MacroText, LinesAreJoinedAndUnbracketed) {
    struct Case {
        std::string_view batch;
        std::string text;
    };
    const Case cases[] = {
        {"[Hnd_1234]", "Hnd_1234"},
        {"[$Ok$]", "$Ok$"},
        {"[Inp_s1_Haus]", "Inp_s1_Haus"},
        {"[Inp_s1_erste\r\nzweite]", "Inp_s1_erste_zweite"},
        {"[Btn_+-+\r\n]", "Btn_+-+"},           // "_" and "]" both go
        {"[Inp\nx\ry]", "Inp_x_y"},
        {"[]", ""},
        {"x", ""},
        {"", ""},
        {"[a__]", "a_"},                         // only one final "_" is dropped
        {std::string_view("[a\0b]", 5), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(joined(c.batch), c.text) << c.batch;
}

// Kinds are matched by case-sensitive prefixes, and anything unmatched, even an empty text, counts
// as a plain answer.
TEST(MacroText, KindsByTheirBeginning) {
    EXPECT_EQ(classifyMacro("Hnd_12").kind, MacroKind::Handle);
    EXPECT_EQ(classifyMacro("Hnd").kind, MacroKind::Handle) << "what is left of [Hnd_]";
    EXPECT_EQ(classifyMacro("Close").kind, MacroKind::Close);
    EXPECT_EQ(classifyMacro("Btn_+-").kind, MacroKind::Button);
    EXPECT_EQ(classifyMacro("Inp_s1_x").kind, MacroKind::Input);
    EXPECT_EQ(classifyMacro("$Break$").kind, MacroKind::Answer);
    EXPECT_EQ(classifyMacro("hnd_12").kind, MacroKind::Answer) << "the words keep their case";
    EXPECT_EQ(classifyMacro("").kind, MacroKind::Answer);
}

TEST(MacroText, HandleOnlyFromPlainDecimalDigits) {
    EXPECT_EQ(macroHandle("Hnd_1234"), 1234u);
    EXPECT_EQ(macroHandle("Hnd__77"), 77u);
    // The largest 64-bit value is accepted; the 23-digit value below overflows and is rejected.
    EXPECT_EQ(macroHandle("Hnd_18446744073709551615"), 18446744073709551615u);
    for (const char* bad : {"Hnd_", "Hnd_-5", "Hnd_+5", "Hnd_12x", "Hnd_ 12", "Hnd_0x10",
                            "Hnd_99999999999999999999999", "Hnd___1", "Hnd_1_2"})
        EXPECT_FALSE(macroHandle(bad).has_value()) << bad;
}

TEST(MacroText, MegabyteOfTextIsJoinedWhole) {
    std::string batch = "[Inp_s1_" + std::string(1 << 20, 'x') + "\r\n" + std::string(1000, '\0') + "]";
    const std::string text = joined(batch);
    // 7 for "Inp_s1_", 2^20 letters, 1 "_" for the line break and 1000 NULs; only the two brackets
    // are lost.
    EXPECT_EQ(text.size(), 7u + (1u << 20) + 1 + 1000);
    EXPECT_EQ(classifyMacro(text).kind, MacroKind::Input);
}

}  // namespace
}  // namespace nerq::player
