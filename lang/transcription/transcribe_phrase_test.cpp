/*
 * Tests run splitting and the option letters of transcribePhrase. Most expected values are built
 * by applying the renderers to transcribe's code directly, so they follow those functions; only a
 * few literal strings pin down the exact output.
 */
#include "lang/transcription/transcribe_phrase.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/transcribe.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;

// t builds a text run and p a punctuation run, both from UTF-8.
PhraseRun t(std::string_view utf8) { return {false, cp(utf8)}; }
PhraseRun p(std::string_view utf8) { return {true, cp(utf8)}; }

TEST(PhraseRuns, PunctuationRunsLastUpToTheNextLetter) {
    EXPECT_EQ(splitPhraseRuns(cp("дом, сад")), (std::vector<PhraseRun>{t("дом"), p(", "), t("сад")}));
    EXPECT_EQ(splitPhraseRuns(cp("(д\\acu ом)")), (std::vector<PhraseRun>{p("("), t("д\\acu ом"), p(")")}));
    EXPECT_EQ(splitPhraseRuns(cp("да/нет")), (std::vector<PhraseRun>{t("да"), p(" /"), t("нет")}));
    // Digits and a blank open no punctuation run, so all of this is text.
    EXPECT_EQ(splitPhraseRuns(cp("12 дом")), (std::vector<PhraseRun>{t("12 дом")}));
    EXPECT_EQ(splitPhraseRuns(cp("\\f3 дом")), (std::vector<PhraseRun>{p("\\f3 "), t("дом")}));
    EXPECT_EQ(splitPhraseRuns(cp("§1 дом")), (std::vector<PhraseRun>{p("§1 "), t("дом")}));
    // A stress mark belongs to the vowel after it, not to the punctuation before.
    EXPECT_EQ(splitPhraseRuns(cp("ну? \\acu эх")), (std::vector<PhraseRun>{t("ну"), p("? "), t("\\acu эх")}));
    // Empty text gives no runs.
    EXPECT_TRUE(splitPhraseRuns("").empty());
}

// The fixture uses default-constructed rule tables. code() makes the same transcribe call as the
// phrase renderer, with the flag set.
class TranscribePhrase : public ::testing::Test {
protected:
    std::string code(std::string_view utf8) const { return transcribe(cp(utf8), true, tables).code; }
    std::string phrase(std::string_view utf8, std::string_view options, bool plain = true) const {
        return transcribePhrase(cp(utf8), options, plain, tables);
    }
    RuleTables tables;
};

TEST_F(TranscribePhrase, EachTextRunIsTranscribedOnItsOwn) {
    // The phrase equals its runs transcribed one by one, with the punctuation kept in between.
    EXPECT_EQ(phrase("д\\acu ом, с\\acu ад!", "INP"),
              clean(code("д\\acu ом")) + ", " + clean(code("с\\acu ад")) + "!");
    EXPECT_EQ(phrase("д\\acu ом", "INP"), "'dO;m");
    EXPECT_EQ(phrase("д\\acu ом", "IN"), "{'dO;m}");
    // An empty phrase still gets braces without "P".
    EXPECT_EQ(phrase("", "IN"), "{}");
}

TEST_F(TranscribePhrase, OptionsChooseTheRendering) {
    EXPECT_EQ(phrase("д\\acu ядя", "IP", true), toIpa(code("д\\acu ядя"), true));
    EXPECT_EQ(phrase("д\\acu ядя", "IP", false), toIpa(code("д\\acu ядя"), false));
    EXPECT_EQ(phrase("д\\acu ядя", "AP"), toSchool(code("д\\acu ядя"), SchoolMode::Plain, false));
    EXPECT_EQ(phrase("д\\acu ядя", "ANWP"), toSchool(code("д\\acu ядя"), SchoolMode::Rich, true));
}

TEST_F(TranscribePhrase, BracketsAndFonts) {
    EXPECT_EQ(phrase("д\\acu ом", "INF"), "{\\f3 ['dO;m]}");
    // "N" as the first letter also selects the "\f3 " font, and with no "A" the cleaned code is
    // used.
    EXPECT_EQ(phrase("д\\acu ом", "NF"), "{\\f3 ['dO;m]}");
    EXPECT_EQ(phrase("д\\acu ом", "IF"), "{\\f3 [" + toIpa(code("д\\acu ом"), true) + "]}");
    // "A" gets the other font, and "P" drops the braces.
    EXPECT_EQ(phrase("д\\acu ом", "AFP"),
              "\\f15\\cchs204 [" + toSchool(code("д\\acu ом"), SchoolMode::Plain, false) + "]");
    EXPECT_EQ(phrase("[д\\acu ом]", "INFP"), "\\f3 ['dO;m]");  // already in brackets
}

}  // namespace
}  // namespace nerq::transcription
