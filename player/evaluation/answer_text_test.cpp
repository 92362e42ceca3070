/*
 * Tests the stress routines on their byte-level results. Test text is written in UTF-8 with
 * "<hex>" for single bytes; bytes turns it into the code-page bytes the routines take, and
 * readable turns results back so that failures print legibly. The cases cover the code table, the
 * comparison upper case, both stress notations and the display form, with edge cases such as marks
 * before non-vowels, a doubled slash and empty input.
 */
#include "player/evaluation/answer_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/text/text_test_util.h"

namespace nerq::player {
namespace {

using text::testing::cp;
using text::testing::fromReadable;
using text::testing::readable;

// UTF-8 to code-page bytes first, then the "<hex>" escapes to single bytes.
std::string bytes(std::string_view utf8) { return fromReadable(cp(utf8)); }

TEST(StressCodes, EveryVowelHasTwoCodesAndNoCodeIsShared) {
    const std::string vowels = cp("аАяЯэЭеЕиИоОуУюЮыЫ");
    std::set<char> codes;
    for (const char v : vowels) {
        const char acute = stressCode(v, false);
        const char grave = stressCode(v, true);
        ASSERT_NE(acute, 0) << readable(std::string(1, v));
        EXPECT_EQ(stressedLetter(acute), v);
        EXPECT_EQ(stressedLetter(grave), v);
        EXPECT_FALSE(isGraveCode(acute));
        EXPECT_TRUE(isGraveCode(grave));
        codes.insert(acute);
        codes.insert(grave);
    }
    // 18 vowels with two codes each: any shared code would make the set smaller than 36.
    EXPECT_EQ(codes.size(), 36u);
    EXPECT_EQ(stressCode(cp("а")[0], false), '\x80');
    EXPECT_EQ(stressCode(cp("Ы")[0], true), '\xA3');
    EXPECT_EQ(stressCode(cp("ё")[0], false), '\xA5');
    EXPECT_EQ(stressCode(cp("ё")[0], true), '\xA5');
    EXPECT_EQ(stressCode(cp("Ё")[0], false), '\xAF');
    EXPECT_EQ(stressCode(cp("б")[0], false), 0);
    EXPECT_EQ(stressCode('a', false), 0);
    EXPECT_FALSE(isStressCode('\xA4'));
    EXPECT_TRUE(isStressCode('\xAF'));
}

TEST(AnswerUpper, LettersAndStressCodesOfSmallLettersBecomeCapitals) {
    // Latin, accented Latin and Cyrillic letters, ё included, all become capitals.
    EXPECT_EQ(answerUpper(bytes("haus ärger ёлка мама")), bytes("HAUS ÄRGER ЁЛКА МАМА"));
    const std::string smallCodes = fromReadable("<80><81><84><85><88><89><8C><8D><90><91><94><95><98><99><9C><9D><A0><A1><A5>");
    const std::string capitalCodes = fromReadable("<82><83><86><87><8A><8B><8E><8F><92><93><96><97><9A><9B><9E><9F><A2><A3><AF>");
    // Each small letter's code maps to its capital's code, the ё code to the Ё code, and capitals'
    // codes map to themselves.
    EXPECT_EQ(readable(answerUpper(smallCodes)), readable(capitalCodes));
    EXPECT_EQ(readable(answerUpper(capitalCodes)), readable(capitalCodes));
    // The codes of и (0x90) and ю (0x9C) stay apart from those of а and е, as the Windows
    // upper case of either code page would not keep them.
    EXPECT_NE(answerUpper('\x90'), answerUpper('\x80'));
    EXPECT_NE(answerUpper('\x9C'), answerUpper('\x8C'));
    // Pattern bytes keep their value, so groups survive upper-casing.
    EXPECT_EQ(answerUpper('\x01'), '\x01');
    // Any other byte, such as 0xAC, is left as it is.
    EXPECT_EQ(answerUpper('\xAC'), '\xAC');
}

// A mark before a Latin vowel, before a consonant or at the end is kept; in "//а" only the second
// slash precedes the vowel.
TEST(LearnerStress, SlashAndBackslashBeforeAVowelBecomeCodes) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"м/ама", "м<80>ма"},
        {"з\\амок", "з<81>мок"},
        {"М/АМА", "М<82>МА"},
        {"ёж /ёж \\ёж", "<A5>ж <A5>ж <A5>ж"},
        {"Ёж /Ёж", "<AF>ж <AF>ж"},
        {"und/oder a/b", "und/oder a/b"},    // Latin vowels keep the slash
        {"/б м/", "/б м/"},
        {"//а", "/<80>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readable(learnerStressToCodes(bytes(c.in))), readable(bytes(c.out))) << c.in;
    }
}

// An optional stress gives a group of the vowel and its code, "\obl" gives the code alone, and ё
// becomes a group with е unless "\obl" stands before it. A mark with no vowel after it, a lone
// "\obl" or a longer control word is returned unchanged.
TEST(AuthorStress, OptionalAndObligatoryStressAndYo) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"м\\acu ама", "м<01>а<80><02>ма"},
        {"м\\dot ама", "м<01>а<80><02>ма"},
        {"з\\gra амок", "з<01>а<81><02>мок"},
        {"м\\obl\\acu ама", "м<80>ма"},
        {"м\\obl \\acu ама", "м<80>ма"},
        {"з\\obl\\gra амок", "з<81>мок"},
        {"ёлка", "<01><A5>е<02>лка"},
        {"Ёлка", "<01><AF>Е<02>лка"},
        {"\\acu ёлка", "<01><A5>е<02>лка"},
        {"\\obl ёлка", "<A5>лка"},
        {"\\obl\\acu ёлка", "<A5>лка"},
        {"\\acu б", "\\acu б"},            // no vowel: left for the reader
        {"\\obl а", "\\obl а"},            // "\obl" alone asks for nothing
        {"\\oblique а", "\\oblique а"},
        {"\\acu ", "\\acu "},
        {"\\obl", "\\obl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readable(authorStressToCodes(bytes(c.in))), readable(bytes(c.out))) << c.in;
    }
}

// Coded text goes back to viewer marks, a slash or backslash the learner left unconverted becomes
// a mark too, braces and a final backslash are escaped, and group bytes pass through.
TEST(DisplayForm, CodesInTheViewersMarksAndTheAnswerKeptFromBreakingThePage) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"м<80>ма", "м\\acu ама"},
        {"з<81>мок", "з\\gra амок"},
        {"<A5>ж <AF>ж", "ёж Ёж"},
        {"und/oder", "und\\acu oder"},
        {"a\\b", "a\\gra b"},
        {"ab\\", "ab\\\\"},
        {"{\\se x}", "\\{\\gra se x\\}"},
        {"<01>а<80><02>", "<01>а\\acu а<02>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readable(displayForm(bytes(c.in))), readable(bytes(c.out))) << c.in;
    }
    EXPECT_EQ(inCyrillic("x"), "{\\cchs204 x}");
}

// Codes made from the learner's "/" and "\" come back as "\acu " and "\gra " on the same vowels.
TEST(DisplayForm, LearnerNotationSurvivesTheRoundTrip) {
    // What the learner typed comes back in the viewer's marks; the page shows it as typed.
    const std::string typed = bytes("Я зн/аю, что он пр\\иедет.");
    EXPECT_EQ(displayForm(learnerStressToCodes(typed)), bytes("Я зн\\acu аю, что он пр\\gra иедет."));
}

}  // namespace
}  // namespace nerq::player
