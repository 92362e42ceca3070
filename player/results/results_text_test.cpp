#include "player/results/results_text.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"
#include "player/book/key_buch.h"
#include "player/book/problem_type.h"
#include "player/evaluation/answer_text.h"

namespace nerq::player {
namespace {

// "мама" in CP1251 as the author writes it with its stress, and as the learner's answer holds it.
const std::string kMamaMarked = "\xEC\\acu \xE0\xEC\xE0";
const std::string kMamaAnswer = std::string("\xEC") + stressCode('\xE0', false) + "\xEC\xE0";

// German lines are written in UTF-8 here; "{MAMA}" stands for the Cyrillic bytes.
std::vector<std::string> fileLines(const std::string& utf8) {
    std::string bytes = text::de(utf8);
    for (size_t at; (at = bytes.find("{MAMA}")) != std::string::npos;) bytes.replace(at, 6, kMamaMarked);
    return textLines(bytes);
}

const char* const kTestKey = R"(§  \s1
KEYFILE TESTAT
Vorspann
\page
1 s
Wie heißt "house" auf Deutsch?
{\kh
Ein Gebäude.
}\
'_10_\
{\ks
Haus\
}\
\page
1 m
Welche Zahl ist gerade?
.r eins\
.r zwei\
.r drei\
{\kh
Durch zwei teilbar.
}\
{\ks
2\
}\
\page
0 s
Eine Aufgabe ohne Gewicht.
{\kh
}\
{\ks
x\
}\
\page
1 s#
Schreiben Sie "Mama" auf Russisch.
{\kh
Mit Betonung.
}\
'_10_\
'ма\
{\ks
{MAMA}\
}\
\page
1 s
Und "Baum"?
{\kh
Ein Gewächs.

}\

{\ks
Baum\
}\
)";

// Worked out by hand: the correction page before the first problem, a verdict above each
// problem's menu or hint block, a mask where there was none and the answer as the preset; the
// page of weight 0 (not in the book) untouched; the summary with 2 of 4 right, grade 4.
const char* const kTestResults = R"(§  \s1
KEYFILE KORREKTUR
Vorspann
\page \kr\
0 t\
\
 TESTAT vom 05.03.2026\
\
 Lösungen zur Datei C:\\Kurs\\lekt3.key\
 von anna an pc7\
\
\page
1 s
Wie heißt "house" auf Deutsch?
---------------------------------\
Als Lösung hatten Sie eingegeben:\
Haus\
Diese Lösung war {\cs105 korrekt}!\
{\kh
Ein Gebäude.
}\
'_10_\
'Haus\
{\ks
Haus\
}\
\page
1 m
Welche Zahl ist gerade?
-------------------------------\
Sie hatten wie hier angekreuzt.\
Diese Lösung war leider {\cs124 falsch} - bitte korrigieren Sie!\
.r eins\
.r zwei\
.r drei\
{\kh
Durch zwei teilbar.
}\
'\
'+--\
{\ks
2\
}\
\page
0 s
Eine Aufgabe ohne Gewicht.
{\kh
}\
{\ks
x\
}\
\page
1 s#
Schreiben Sie "Mama" auf Russisch.
---------------------------------\
Als Lösung hatten Sie eingegeben:\
{\cchs204 {MAMA}}\
Diese Lösung war {\cs105 korrekt}!\
{\kh
Mit Betonung.
}\
'_10_\
'{\cchs204 {MAMA}}\
{\ks
{MAMA}\
}\
\page
1 s
Und "Baum"?
------------------------------------------------------------\
Als falsch zu werten, da Sie keine Lösung eingegeben hatten.\
{\kh
Ein Gewächs.

}\
'\
'\

{\ks
Baum\
}\
\page \kr\
0 t\
 TESTAT vom 05.03.2026\
\
Ergebnisse zur Datei lekt3 von anna\
\
   Insgesamt gestellte Aufgaben        :    4\
          davon richtig beantwortet    :    2 = 50,0%\
          davon falsch beantwortet     :    1 = 25,0%\
          davon gar nicht beantwortet  :    1 = 25,0%\
   Benötigte Zeit:   00:12:34\
\
Dies entspricht der Note  4 !\
\
)";

TFrage problem(int type, std::string answer, int lastResult) {
    TFrage frage;
    frage.weight = 1;
    frage.type = type;
    frage.answer = std::move(answer);
    frage.lastResult = static_cast<std::uint8_t>(lastResult);
    return frage;
}

void addProblem(TKeyBuch& book, TFrage frage, int pageLine) {
    book.problems.push_back(std::move(frage));
    ProblemSource source;
    source.line = pageLine;
    book.sources.push_back(source);
    book.problemCount = static_cast<int>(book.problems.size()) - 1;
}

HandIn annaAtPc7() {
    HandIn handIn;
    handIn.userName = "anna";
    handIn.computerName = "pc7";
    handIn.now.tm_year = 126;
    handIn.now.tm_mon = 2;
    handIn.now.tm_mday = 5;
    handIn.elapsedSeconds = 12 * 60 + 34;
    return handIn;
}

TKeyBuch testBook() {
    TKeyBuch book;
    book.filePath = "C:\\Kurs\\lekt3.key";
    book.fileName = "lekt3";
    book.testat = true;
    addProblem(book, problem(kTypeShort, "Haus", 1), 4);
    addProblem(book, problem(kTypeChoice, "+--", 0), 14);
    addProblem(book, problem(kTypeShort | kModRussian, kMamaAnswer, 1), 34);
    addProblem(book, problem(kTypeShort, "", 0), 45);
    return book;
}

TEST(ResultsText, OfATestMatchesTheHandWrittenFile) {
    const ResultsText results = buildResultsText(fileLines(kTestKey), testBook(), annaAtPc7());
    EXPECT_EQ(results.lines, fileLines(kTestResults));
    EXPECT_EQ(results.counts.asked, 4);
    EXPECT_EQ(results.counts.right, 2);
    EXPECT_EQ(results.counts.wrong, 1);  // the unanswered one counts as not answered
    EXPECT_EQ(results.counts.grade(), 4);
}

TEST(ResultsText, WithoutReaderLinesTakesThePagesInOrder) {
    TKeyBuch book = testBook();
    book.problems.erase(book.problems.begin() + 3, book.problems.end());  // the first two only
    book.sources.resize(3);
    for (ProblemSource& source : book.sources) source.line = 0;
    book.problemCount = 2;
    const ResultsText results = buildResultsText(fileLines(kTestKey), book, annaAtPc7());
    std::vector<std::string> expected = fileLines(kTestResults);
    const std::vector<std::string> got = results.lines;
    // Up to the second problem's preset everything is as in the full hand-in.
    ASSERT_GT(got.size(), 42u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 42),
              std::vector<std::string>(expected.begin(), expected.begin() + 42));
    EXPECT_EQ(results.counts.asked, 2);
}

TEST(ResultsText, AnswersCannotBreakTheFile) {
    TKeyBuch book = testBook();
    book.problems[1] = problem(kTypeShort, ".r {x}\\'\r\n", 0);  // a block mark, groups, a quote, a break
    book.problems[1].type = kTypeShort;
    book.problems[2] = problem(kTypeShort, "ok", 1);
    book.problems[3] = problem(kTypeShort, "ok", 1);
    book.problems[4] = problem(kTypeShort, "ok", 1);
    const ResultsText results = buildResultsText(fileLines(kTestKey), book, annaAtPc7());
    EXPECT_EQ(results.lines[15], "Als L\xF6sung hatten Sie eingegeben:\\");
    EXPECT_EQ(results.lines[16], "{}.r \\{x\\}\\\\'  \\");
    EXPECT_EQ(results.lines[22], "'{}.r \\{x\\}\\\\\x92  \\");
}

const char* const kCorrectionKey = R"(§  \s1
KEYFILE KORREKTUR
\page \kr\
0 t\
 TESTAT vom 01.03.2026\
\page \kr
0 tg
Ihr Name:
\page
1 s
Frage?
{\kh
}\
'\
'alt\
{\ks
neu\
}\
)";

TEST(ResultsText, OfAReturnedCorrection) {
    TKeyBuch book;
    book.filePath = "/kurs/lekt32.key";
    book.fileName = "lekt32";
    book.correctionReturned = true;
    addProblem(book, problem(kTypeText, "", 0), 3);
    addProblem(book, problem(kTypeTextMemo, "Anna B.", 0), 6);
    addProblem(book, problem(kTypeShort, "neu", 1), 9);
    const std::vector<std::string> lines = buildResultsText(fileLines(kCorrectionKey), book, annaAtPc7()).lines;
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[1], "KEYFILE KORREKTUR");
    EXPECT_EQ(lines[5], " Korrektur zum TESTAT vom 05.03.2026\\");
    EXPECT_EQ(lines[7], " L\xF6sungen zur Datei /kurs/lekt32.key\\");
    EXPECT_EQ(lines[12], " TESTAT vom 01.03.2026\\");  // the earlier correction page stays
    EXPECT_EQ(lines[16], "'Anna B.\\");                // the name page gets its answer as preset
    EXPECT_EQ(lines[26], "'\\");
    EXPECT_EQ(lines[27], "'neu\\");
    EXPECT_EQ(lines[33], " Korrektur zum TESTAT vom 05.03.2026\\");
    EXPECT_EQ(lines[37], "   Insgesamt gestellte Aufgaben        :    1\\");
}

TEST(ResultCounts, GradeAndEmptyTests) {
    const struct {
        int asked, right, grade;
    } cases[] = {{4, 4, 1}, {4, 3, 3}, {10, 1, 5}, {10, 2, 5}, {10, 0, 5}, {3, 2, 3}, {0, 0, 5}};
    for (const auto& c : cases) {
        ResultCounts counts{c.asked, c.right, c.asked - c.right};
        EXPECT_EQ(counts.grade(), c.grade) << c.asked << " " << c.right;
    }
}

}  // namespace
}  // namespace nerq::player
