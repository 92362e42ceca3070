/*
 * Tests the pure text functions of the About box, mostly through tables of cases. de turns the
 * literals into the 8-bit form these functions work on. Each table failure streams its inputs so
 * that the failing case can be seen.
 */
#include "widgets/about_texts.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"

namespace nerq::widgets {
namespace {

using text::de;

TEST(AboutTexts, TheCopyrightYear) {
    struct Case {
        const char* copyright;
        int year;
        const char* shown;
    };
    // The comma two places before the placeholder goes only when the year is already named; with
    // another year, the year is inserted.
    for (const auto& [copyright, year, shown] : std::initializer_list<Case>{
             {"© 2003, %yyyy%", 2003, "© 2003 "},
             {"© 2003, %yyyy%", 2007, "© 2003, 2007"},
             {"© Nerq-Projekt 2026, %yyyy%", 2026, "© Nerq-Projekt 2026 "},
             {"© Nerq-Projekt 2026, %yyyy%", 2027, "© Nerq-Projekt 2026, 2027"},
             {"© %yyyy% Nerq", 2030, "© 2030 Nerq"},
             {"© 2003 %yyyy%", 2003, "© 2003 "},       // no comma to drop
             {"%yyyy%", 2003, "2003"},
             {"2003%yyyy%", 2003, "2003"},             // the placeholder at position 4: no comma there
             {"© Nerq 2003", 2003, "© Nerq 2003"},    // no placeholder
             {"%yyyy%, %yyyy%", 2003, "2003, %yyyy%"}}) {  // the first placeholder only
        EXPECT_EQ(copyrightWithYear(de(copyright), year), de(shown)) << copyright << " in " << year;
    }
}

TEST(AboutTexts, TheSecondHeadLine) {
    EXPECT_EQ(secondHeadLine(de("Sprachausgabe°"), "1.2.0"), "Sprachausgabe");
    EXPECT_EQ(secondHeadLine("Sprachausgabe", "1.2.0"), "Sprachausgabe 1.2.0");
    // An empty head2 still gets the blank before the version.
    EXPECT_EQ(secondHeadLine("", "1.2.0"), " 1.2.0");
    EXPECT_EQ(secondHeadLine(de("°"), "1.2.0"), "");
    // The degree sign counts only at the end of the text.
    EXPECT_EQ(secondHeadLine(de("° Grad"), "1.2.0"), de("° Grad 1.2.0"));
}

TEST(AboutTexts, OperatingSystemNames) {
    struct Case {
        int code;
        const char* name;
    };
    // The cases keep the table's mixed spellings "32-Bit" and "32 Bit"; codes 22 and -1 fall
    // outside the table.
    for (const auto& [code, name] : std::initializer_list<Case>{
             {0, ""}, {1, "?"}, {2, "3"}, {5, "98SE"}, {7, "NT"}, {10, "2003"}, {11, "Vista (32-Bit)"},
             {12, "2008 (32 Bit)"}, {14, "XP (64 Bit)"}, {17, "7 (64 Bit)"}, {20, "10 (32-Bit)"},
             {21, "10 (64-Bit)"}, {22, "?"}, {-1, "?"}}) {
        EXPECT_EQ(operatingSystemName(code), name) << code;
    }
    EXPECT_EQ(systemLine("Linux", "6.1.0-18-amd64", "x86_64"), "Linux 6.1.0-18-amd64 (x86_64)");
    // rfind with position 0 checks for a prefix: both uname on Linux and the fallback start with
    // "Linux".
    EXPECT_EQ(runningSystemLine().rfind("Linux ", 0), 0u);
}

TEST(AboutTexts, TheEmailLineEndsBeforeTheQuestionMark) {
    EXPECT_EQ(shownEmail("kontakt@nerq.example.org?subject=vokara"), "kontakt@nerq.example.org");
    EXPECT_EQ(shownEmail("kontakt@nerq.example.org"), "kontakt@nerq.example.org");
    // A text that starts with '?' leaves an empty address.
    EXPECT_EQ(shownEmail("?subject=x"), "");
}

TEST(AboutTexts, PictureFilesEndInBmp) {
    EXPECT_TRUE(isBitmapFileName("logo.BMP"));
    EXPECT_TRUE(isBitmapFileName("logo.bmp"));
    EXPECT_TRUE(isBitmapFileName("Logo.Bmp"));
    EXPECT_FALSE(isBitmapFileName("NerqLogo"));
    EXPECT_FALSE(isBitmapFileName("logo.bmpx"));
    // "bmp" has fewer than four characters, so it cannot end in ".bmp".
    EXPECT_FALSE(isBitmapFileName("bmp"));
}

}  // namespace
}  // namespace nerq::widgets
