// The stored conditions are what the evaluation reads: solution lines as authors write them,
// read into a book, then answers evaluated against them as the player prepares them.
#include <gtest/gtest.h>

#include "player/book/book_test_util.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

// One row: a problem header, its solution lines, the learner's answer, and the expected result
// code and first-line message of the evaluation.
struct Case {
    const char* header;
    const char* solutions;  // UTF-8, "\n" between lines
    const char* answer;     // UTF-8, as the viewer sends it
    int result;
    // Left empty where the row expects no message.
    const char* firstLineMessage = "";
};

// Rows pair lenient and strict variants: a trailing blank fails under "s" but passes under "s_";
// under "s#" an unmarked or correctly stressed answer passes when the solution has only "\acu ",
// while "\obl" makes the unmarked answer fail; ё in a solution also accepts е unless "\obl" stands
// before it.
const Case kCases[] = {
    {"1 s", "Haus\\", "haus", 1},
    {"1 s", "Haus\\", "Hausen", 2, "unbekannt oder falsch: Hausen"},
    {"1 s", "Haus\\", "Haus ", 2, "unbekannt oder falsch: Haus "},
    {"1 s_", "Haus\\", "Haus ", 1},
    {"1 s#", "м\\acu ама\\", "мама", 1},
    {"1 s#", "м\\acu ама\\", "м/ама", 1},
    {"1 s#", "м\\acu ама\\", "мам/а", 2, "unbekannt oder falsch: {\\cchs204 мам\\acu а}"},
    {"1 s#", "м\\obl\\acu ама\\", "мама", 2, "unbekannt oder falsch: {\\cchs204 мама}"},
    {"1 s#", "м\\obl\\acu ама\\", "м/ама", 1},
    {"1 s#", "ёлка\\", "елка", 1},
    {"1 s#", "ёлка\\", "ёлка", 1},
    {"1 s#", "\\obl ёлка\\", "елка", 2, "unbekannt oder falsch: {\\cchs204 елка}"},
    {"1 s#", "\\obl ёлка\\", "ёлка", 1},
    {"1 s", "!=HAUS\\\n!=HEIM\\", "heim", 1},
    {"1 s", "!=HAUS\\\n!=HEIM\\", "hof", 2, "unbekannt oder falsch: hof"},
    {"1 S", "!#3\\", "ich gehe heim", 1},
    {"1 S", "!#3\\", "ich gehe", 2, "zu wenig L{\\cchs0 ö}sungen"},
    {"1 S", "?]nicht\\", "ich komme nicht", 2, "\"nicht\" darf nicht in der Antwort vorkommen!"},
    {"1 s+ sep=,", "!=A,B\\", "b,a", 1},
    {"1 s+ sep=,", "!=A,B\\", "a,a", 2, "unbekannt oder falsch: a"},
    {"1 s+ sep=,", "!=A,B\\", "a", 2, "unbekannt oder falsch: a"},
    {"1 m+", "!(1 3\\", "+-+", 1},
    {"1 m+", "!(1 3\\", "+--", 1},
    {"1 m+", "!(1 3\\", "-+-", 2},
    {"1 m", "2\\", "-+-", 1},
    {"1 m", "2\\", "+--", 2},
    {"1 s", "!\\}Haus\\", "das Haus da", 1},
    {"1 s", "!\\}Haus\\", "das Hausdach", 2, "unbekannt oder falsch: das Hausdach"},
    {"1 s", "Haus\\", "$Skip$", 6},
    {"1 k", "0D\\", "egal", 1},
};

TEST(ReadAndEvaluate, AnswersAgainstTheStoredConditions) {
    testing::KeyFolder folder;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.header) + " | " + c.solutions + " | " + c.answer);
        // A minimal key file with one page: the header under test, a question, three ".r" menu
        // lines matching the three signs of the "m" and "m+" answers, an empty "{\kh" block, and
        // the solutions inside "{\ks".
        const std::string text = "§  \\s1\\\nKEYFILE\\\n\\page\n" + std::string(c.header) +
                                 "\nFrage\\\n.rEins\\\n.rZwei\\\n.rDrei\\\n{\\kh\n}\\\n{\\ks\n" + c.solutions +
                                 "\n}\\\n";
        TKeyBuch book;
        // A load result other than 0 stops the test, since the evaluation below needs the book.
        ASSERT_EQ(book.load(folder.write("a.key", text)), 0);
        const TFrage& problem = book.problems.at(1);
        // The answer is converted from UTF-8 to course bytes and prepared as viewer input is, then
        // evaluated against the stored conditions of the problem just read.
        const PreparedAnswer prepared = prepareAnswer(problem.type, courseBytesFromUtf8(c.answer));
        const Evaluation result = evaluate(problem.type, prepared.text, problem.conditions);
        EXPECT_EQ(result.result, c.result);
        EXPECT_EQ(result.firstLineMessage, courseBytesFromUtf8(c.firstLineMessage));
    }
}

}  // namespace
}  // namespace nerq::player
