/*
 * Compares generated pages byte for byte with fixture files, over a three-problem book built in
 * code. Smaller rules are checked by searching the page text: the preset of a newly drawn problem,
 * the mode offered for continuing, the fallback mask, the grade of a run and how short questions
 * are cut.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "player/run/problem_page.h"
#include "player/run/summary_pages.h"
#include "player/run/test_book.h"

namespace nerq::player {
namespace {

// The fixture folder is $NERQ_TEST_DATA/testdata, or ./testdata when the variable is unset. A
// missing fixture fails through EXPECT_TRUE and yields an empty string, so the comparison fails as
// well.
std::string expectedPage(const std::string& name) {
    const char* root = std::getenv("NERQ_TEST_DATA");
    std::ifstream in(std::string(root ? root : ".") + "/testdata/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// "Quorel_.exe" upper-cases to "QUOREL_.EXE": this viewer closes by $End$ and is not the old
// viewer.
const PageNames kNewViewer{"testara", "0A1F", "Quorel_.exe"};

// The three problems of the page fixtures: a short answer with a mask, a single choice and a
// Russian long sentence.
TKeyBuch fixtureBook() {
    TFrage shortAnswer;
    shortAnswer.type = kTypeShort;
    shortAnswer.pageContext = "\\cred4711";
    shortAnswer.filePosition = 120;
    shortAnswer.questionText = "Was ist rot?\\";
    shortAnswer.hintText = "Denken Sie an die Farbe.\\";
    shortAnswer.mask = "Der _12_ ist rot";
    shortAnswer.answer = "Birne";
    shortAnswer.feedback = "unbekannt oder falsch: Birne";
    shortAnswer.solutionText = "Apfel oder \"Kirsche\"\\";

    TFrage choice;
    choice.type = kTypeChoice;
    choice.filePosition = 480;
    choice.pageFrame = 0;
    choice.hintFrame = 0;
    choice.questionText =
        "Welche Farbe hat Schnee?\\\r\n\\s1\\s41\r\n{\\se\\cb19{\\cr\"r_1\"\\key 1}}rot \\\r\n"
        "{\\se\\cb19{\\cr\"r_2\"\\key 2}}wei\xDF \\";
    choice.hintText = "Nimm die Farbe.\\";
    choice.answer = "-+";

    TFrage sentence;
    sentence.type = kTypeLongSentence | kModRussian;
    sentence.memoLines = '3';
    sentence.filePosition = 900;
    sentence.questionText = "Bitte lies den folgenden Satz laut vor und schreib {\\i ihn danach sorgf\xE4ltig} ab.\\";
    sentence.answer = "\xEC\x80\xEC\xE0_\xE4\xE0";  // м/ама_да with the stress code of а
    return testing::bookOf({shortAnswer, choice, sentence});
}

TEST(Pages, ProblemPagesByteForByte) {
    const TKeyBuch book = fixtureBook();
    struct Case {
        const char* fixture;
        PageNames names;
        ProblemPageView view;
    };
    // View fields in order: number, mode, hintShown, solutionShown, handleKnown, atHistoryStart,
    // timeLimitReached, newProblemDrawn, activeField. The second case names the old viewer; the
    // third writes the new viewer in lower case, which still counts because names are compared
    // upper-cased.
    const Case cases[] = {
        {"problem_short_wrong.rrt", kNewViewer,
         {1, 1, true, true, false, true, false, false, "s1"}},
        {"problem_choice_hint.rrt", {"testara", "0A1F", "QUOREL.EXE"},
         {2, 0, true, false, true, false, false, false, "0"}},
        {"problem_long_sentence.rrt", {"testara", "0A1F", "quorel_.exe"},
         {3, 9, false, false, true, false, true, false, "0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(problemPage(c.names, book, c.view), expectedPage(c.fixture)) << c.fixture;
}

TEST(Pages, NewlyDrawnProblemShowsItsPresetNotTheOldAnswer) {
    TKeyBuch book = fixtureBook();
    // problemPage takes book.problems[view.number], so index 1 is the problem whose answer is
    // "Birne".
    book.problems[1].preset = "Tomate";
    // newProblemDrawn is true, so shownValue returns the preset although an answer is stored.
    const std::string page = problemPage(kNewViewer, book, {1, 3, false, false, true, false, false, true, "0"});
    EXPECT_NE(page.find("\\plain}Tomate\\absw1440}}"), std::string::npos) << page;
    EXPECT_EQ(page.find("Birne"), std::string::npos);
}

TEST(Pages, StatisticsPagesByteForByte) {
    const TKeyBuch book = fixtureBook();
    const StatisticsView selfCheck{5, false, 0x023F, "anna", {3, 1, 65400}};
    EXPECT_EQ(statisticsPage(kNewViewer, book, selfCheck), expectedPage("statistics_self_check.rrt"));
    const StatisticsView test{6, true, 0x0040, "anna", {2, 1, 3700000}};
    EXPECT_EQ(statisticsPage(kNewViewer, book, test), expectedPage("statistics_test_finished.rrt"));
}

TEST(Pages, StatisticsOffersTheNextModeByName) {
    const TKeyBuch book = fixtureBook();
    const std::string page = statisticsPage(kNewViewer, book, {1, true, 0x023F, "", {1, 0, 0}});
    EXPECT_NE(page.find("im Modus {\\cs102  trainierendes \xDC" "ben } fortsetzen"), std::string::npos);
    EXPECT_EQ(page.find("$Exc0$"), std::string::npos) << "a finished run cannot be continued";
    const std::string stays = statisticsPage(kNewViewer, book, {1, true, 0x0003, "", {1, 0, 0}});
    EXPECT_NE(stays.find("im Modus {\\cs102  Lernen ohne Hilfe } fortsetzen"), std::string::npos);
}

TEST(Pages, OverviewByteForByte) {
    EXPECT_EQ(overviewPage(kNewViewer, fixtureBook(), false, 1, 3), expectedPage("overview.rrt"));
}

TEST(Pages, GradeOfARun) {
    struct Case {
        int right, wrong, grade;
    };
    // Pins the grade for each right/wrong split, including a run with nothing answered.
    for (const Case c : {Case{0, 0, 5}, {0, 4, 5}, {1, 3, 5}, {2, 2, 4}, {3, 1, 3}, {4, 0, 1}, {9, 1, 2}})
        EXPECT_EQ(runGrade({c.right, c.wrong, 0}), c.grade) << c.right << "/" << c.wrong;
}

TEST(Pages, UnreadableMaskFallsBackToOneField) {
    TKeyBuch book = fixtureBook();
    // "_x_" cannot be parsed, so maskParts falls back to "_50_": one Latin field whose width 50
    // appears as \absw6000 (50 × 120). Being the last field, it carries DDESendInp.
    book.problems[1].mask = "_x_";
    const std::string page = problemPage(kNewViewer, book, {1, 1, false, false, true, false, false, false, "0"});
    EXPECT_NE(page.find("\\s1\\ql {\\cchs0{\\se{\\inp DDESendInp(\"testara\",\"Key0A1FDDE\") \\plain}Birne\\absw6000}}\\\r\n"),
              std::string::npos) << page;
}

TEST(Pages, ShortQuestionCutsVisibleCharactersOnly) {
    // The cut falls just after the backslash that precedes CR; that backslash is invisible at the
    // end of the text and is trimmed before "..." is added, leaving "Kurz." plus "...".
    EXPECT_EQ(shortQuestion("Kurz.\\\r\nZweiter Absatz\\"), "Kurz....");
    const std::string sixtyFive(65, 'a');
    // Exactly 65 visible characters is not more than 65, so nothing is cut; the control word and
    // braces count for nothing, and the trailing backslash is trimmed.
    EXPECT_EQ(shortQuestion("{\\b " + sixtyFive + "}\\"), "{\\b " + sixtyFive + "}...");
    // 66 visible characters exceed 65, so only the first 62 are kept before "...".
    EXPECT_EQ(shortQuestion(std::string(66, 'b')), std::string(62, 'b') + "...");
    EXPECT_EQ(shortQuestion(""), "...");
}

}  // namespace
}  // namespace nerq::player
