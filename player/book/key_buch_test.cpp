// What the reader puts into the book and its problems.
#include <gtest/gtest.h>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"
#include "player/book/book_test_util.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

using testing::KeyFolder;
using text::testing::readable;

// The first three lines of each test file: the required first line, the KEYFILE header and the
// \page line; oneProblem adds the rest.
constexpr std::string_view kFrame = "§  \\s1\\\nKEYFILE\\\n\\page\n";

// A one-problem file: header, optional menu and mask lines, solution lines.
std::string oneProblem(std::string_view header, std::string_view solutions, std::string_view menu = "",
                       std::string_view maskLines = "") {
    // Page layout: header, question, menu lines, hint block, mask lines, solution block; callers
    // end each solution line with its own backslash.
    return std::string(kFrame) + std::string(header) + "\nFrage\\\n" + std::string(menu) + "{\\kh\nHinweis\\\n}\\\n" +
           std::string(maskLines) + "{\\ks\n" + std::string(solutions) + "\n}\\\n";
}

// One book and one folder per test, so a test can load several files in turn into the same book.
class KeyBuchTest : public ::testing::Test {
protected:
    // Loads UTF-8 text as an exercise file; the reading must succeed.
    TKeyBuch& load(std::string_view utf8, const std::string& name = "uebung.key") {
        // A failure is reported with its number and line, and the book is still returned so the
        // test can go on.
        const int code = book.load(folder.write(name, utf8));
        EXPECT_EQ(code, 0) << "error " << keyErrorNumber(code) << " in line " << keyErrorLine(code);
        return book;
    }
    const TFrage& first(std::string_view utf8) {
        load(utf8);
        EXPECT_GE(book.problemCount, 1);
        // When nothing was read only the placeholder exists, and at(1) throws instead of reading
        // past it.
        return book.problems.at(1);
    }

    KeyFolder folder;
    TKeyBuch book;
};

std::uint16_t modes(std::initializer_list<int> list) {
    std::uint16_t set = 0;
    for (const int m : list) set |= modeBit(m);
    return set;
}

TEST_F(KeyBuchTest, HeaderKeywordsDecideTheOfferedModes) {
    struct Case {
        const char* header;
        const char* file;
        std::uint16_t offered;
        int timeLimit;
    };
    // The file name's last character before ".key" decides the correction flags: lekt31 and lekt33
    // give modes 7 and 9, lekt32 gives 8 and 9, and only lekt32 keeps its time limit. TESTAT
    // overrides KORREKTUR and offers mode 6 alone.
    const Case cases[] = {
        {"KEYFILE time=600", "a.key", modes({0, 1, 2, 3, 4, 5, 9}), 600},
        {"KEYFILE time=-600", "a.key", modes({0, 1, 2, 3, 4, 5, 9}), 600},
        {"KEYFILE KEIN LERNEN", "a.key", modes({3, 4, 5, 9}), 0},
        {"KEYFILE NUR PRÜFUNG KEIN LERNEN", "a.key", modes({5}), 0},
        {"KEYFILE TESTAT time=900", "lekt3.key", modes({6}), 0},
        {"KEYFILE KORREKTUR time=900", "lekt31.key", modes({7, 9}), 0},
        {"KEYFILE KORREKTUR time=900", "lekt33.key", modes({7, 9}), 0},
        {"KEYFILE KORREKTUR time=900", "lekt32.key", modes({8, 9}), 900},
        {"KEYFILE KORREKTUR TESTAT", "lekt31.key", modes({6}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        load("§  \\s1\\\n" + std::string(c.header) + "\\\n\\page\n0 t\nText\\\n", c.file);
        EXPECT_EQ(book.offeredModes, c.offered);
        EXPECT_EQ(book.timeLimit, c.timeLimit);
    }
}

TEST_F(KeyBuchTest, OptionBitsFlagsAndName) {
    // lekt31 ends in "1", so correctionDone is set and correctionReturned is not.
    load("§  \\s1\\\nKEYFILE KEIN ZUFALL RUSS KEIN DRUCK KORREKTUR\\\n\\page\n0 t\nText\\\n", "lekt31.key");
    EXPECT_EQ(book.options, kOptionInOrder | kOptionRussian | kOptionNoPrint | kOptionCorrection);
    EXPECT_EQ(book.fileName, "lekt31");
    EXPECT_TRUE(book.correctionDone);
    EXPECT_FALSE(book.correctionReturned);
    EXPECT_FALSE(book.testat);
    load("§  \\s1\\\nKEYFILE TESTAT\\\n\\page\n0 t\nText\\\n", "lekt3.key");
    EXPECT_TRUE(book.testat);
    // With mode 6 alone on offer, the book starts there.
    EXPECT_EQ(book.startMode, 6);
}

TEST_F(KeyBuchTest, StartingModeIsTheFirstOfferedFromThePresetOn) {
    const std::string text = "§  \\s1\\\nKEYFILE KEIN LERNEN\\\n\\page\n0 t\nText\\\n";
    // KEIN LERNEN offers modes 3, 4, 5 and 9, and the start is the first offered mode at or after
    // the preset. So 0 gives 3, 4 gives 4, 6 gives 9, and 10, past all of them, gives the first,
    // 3.
    for (const auto& [preset, start] : {std::pair{0, 3}, {4, 4}, {6, 9}, {10, 3}}) {
        book.presetMode = preset;
        load(text);
        EXPECT_EQ(book.startMode, start) << "preset " << preset;
    }
}

TEST_F(KeyBuchTest, TimeLimitIsScaledByTheTimeFactor) {
    book.timeFactor = 150;
    load("§  \\s1\\\nKEYFILE time=600\\\n\\page\n0 t\nText\\\n");
    EXPECT_EQ(book.timeLimit, 600);
    // 600 × 150 / 100 = 900, while timeLimit keeps the file's value.
    EXPECT_EQ(book.scaledTimeLimit, 900);
    EXPECT_EQ(book.timeFactor, 150);  // kept by the load
}

TEST_F(KeyBuchTest, ProblemHeaderGivesTypeTimeMarksAndMemoLines) {
    struct Case {
        const char* header;
        int type;
        int time;
        char memo;
        char positive;
    };
    // The weight is the header's first digit, and time defaults to 100 for these pages. memoLines
    // is '1' unless a digit follows the type, "sg" alone gives '2', and pos=^ and pos=94 set the
    // same positive mark.
    const Case cases[] = {
        {"1 s_!# time=50 pos=^", 142, 50, '1', '^'},
        {"2 s", 8, 100, '1', '!'},
        {"1 SL3", 22, 100, '3', '!'},
        {"1 sg", 10, 100, '2', '!'},
        {"1 sg5", 10, 100, '5', '!'},
        {"1 S# time = 20", 145, 20, '1', '!'},
        {"1 s pos=94", 8, 100, '1', '^'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const TFrage& p = first(oneProblem(c.header, "Haus\\"));
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.time, c.time);
        EXPECT_EQ(p.memoLines, c.memo);
        EXPECT_EQ(book.sources.at(1).options.positive, c.positive);
        EXPECT_EQ(p.weight, c.header[0] - '0');
    }
}

TEST_F(KeyBuchTest, DefaultTypeAndOptionsOfTheFileHeader) {
    // The file header's typ and options serve pages whose header gives only a weight; page 2's own
    // neg= replaces the negative mark, while the file's separator still holds.
    load(
        "§  \\s1\\\nKEYFILE typ = s+ sep=; neg=~\\\n\\page\n1\nFrage\\\n{\\kh\n}\\\n{\\ks\n!=a;b ~=c\\\n}\\\n"
        "\\page\n1 s# neg=?\nFrage\\\n{\\kh\n}\\\n{\\ks\nдом\\\n}\\\n");
    ASSERT_EQ(book.problemCount, 2);
    EXPECT_EQ(book.problems[1].type, kTypeShortList);
    EXPECT_EQ(readable(book.problems[1].conditions), ";<0B>=A;B<0C>=C");
    EXPECT_EQ(book.problems[2].type, 136);
    EXPECT_EQ(book.sources[2].options.negative, '?');
    EXPECT_EQ(book.sources[2].options.separator, ';');
}

TEST_F(KeyBuchTest, SolutionLinesBecomeStoredConditions) {
    struct Case {
        const char* header;
        const char* solutions;
        const char* menu;
        const char* conditions;  // readable()
    };
    const Case cases[] = {
        {"1 s", "Haus\\", "", "<0B><AC>HAUS"},
        {"1 s", "?]Haus !=HAUS\\", "", "<0C>]HAUS<0B>=HAUS"},
        {"1 s", "!=HAUS\\\n!=HEIM\\", "", "<0B>=HAUS<0D><0B>=HEIM"},
        {"1 s!", "Haus\\", "", "<0B><AC>Haus"},
        {"1 s_", "!=  Haus  \\", "", "<0B>=HAUS"},
        {"1 s+ sep=,", "!=A,B\\", "", ",<0B>=A,B"},
        {"1 s+", "!#2 !(a b\\", "", " <0B>#2<0B>(A B"},
        {"1 S", "!#3 ?]nicht\\", "", "<0B>#3<0C>]nicht"},
        {"1 S", "Ich gehe {\\i nach} Hause\\", "", "<0B><AC>Ich gehe nach Hause"},
        {"1 S", "a \\{b\\} \\\\ c\\", "", "<0B><AC>a {b} \\ c"},
        {"1 m", "2\\", ".rEins\\\n.rZwei\\\n.rDrei\\\n", "<0B><AC>-+-"},
        {"1 m+", "!(1 3\\", ".cEins\\\n.-\\\n.cZwei\\\n.cDrei\\\n", " <0B>(<01><03>"},
        {"1 m+ sep=,", "!=1,3 !#2\\", ".cEins\\\n.cZwei\\\n.cDrei\\\n", ",<0B>=<01><03><0B>#<02>"},
        {"1 k", "0041\\", "", "<0B><AC>"},
        {"1 k!", "65 66\\", "", "<0B>=AB"},
        {"1 i", "!xHaus\\", "", "<0B>xHaus"},
        {"1 S", "!\\{ich du er\\", "", "<0B>{ich du er"},
        {"1 s", "Haus\tund\x01Hof\\", "", "<0B><AC>HAUS UNDHOF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " " + c.solutions);
        const TFrage& p = first(oneProblem(c.header, c.solutions, c.menu));
        EXPECT_EQ(readable(p.conditions), c.conditions);
    }
}

TEST_F(KeyBuchTest, AuthorsStressMarksBecomeCodesAndGroups) {
    struct Case {
        const char* solution;
        const char* conditions;  // readable(), CP1251 bytes
    };
    // м\acu ама accepts мама and м/ама; with \obl only м/ама; ё accepts ё and е.
    const Case cases[] = {
        {"{\\cchs204 м\\acu ама}\\", "<0B><AC><CC><01><C0><82><02><CC><C0>"},
        {"{\\cchs204 м\\obl\\acu ама}\\", "<0B><AC><CC><82><CC><C0>"},
        {"{\\cchs204 м\\dot олок\\acu о}\\", "<0B><AC><CC><01><CE><96><02><CB><CE><CA><01><CE><96><02>"},
        {"{\\cchs204 ёлка}\\", "<0B><AC><01><AF><C5><02><CB><CA><C0>"},
        {"{\\cchs204 \\obl ёлка}\\", "<0B><AC><AF><CB><CA><C0>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solution);
        const TFrage& p = first(oneProblem("1 s#", c.solution));
        EXPECT_EQ(readable(p.conditions), c.conditions);
        // solutionText keeps the author's line, converted only to course bytes, while conditions
        // hold the coded form.
        EXPECT_EQ(p.solutionText, courseBytesFromUtf8(c.solution));
    }
    // Case kept: the small letters' codes stay.
    const TFrage& kept = first(oneProblem("1 s!#", "м\\acu ама\\"));
    EXPECT_EQ(readable(kept.conditions), "<0B><AC><EC><01><E0><80><02><EC><E0>");
}

TEST_F(KeyBuchTest, MaskPresetAndTheGeneratedMask) {
    // The first mask line is the mask and the second is the preset, each without its leading quote
    // and closing backslash.
    const TFrage& given = first(oneProblem("1 s", "Haus\\", "", "'Das _12_ ist rot\\\n'Haus\\\n"));
    EXPECT_EQ(given.mask, "Das _12_ ist rot");
    EXPECT_EQ(given.preset, "Haus");
    // Without mask lines a mask _n_ is generated: 12 here, 3 for the stressed word, where \acu
    // adds nothing, and 50 for an 80-character solution.
    EXPECT_EQ(first(oneProblem("1 s", "Haus\\\n!=Hausnummer\\")).mask, "_12_");
    EXPECT_EQ(first(oneProblem("1 s#", "д\\acu ом\\")).mask, "_3_");
    EXPECT_EQ(first(oneProblem("1 s", std::string(80, 'x') + "\\")).mask, "_50_");
    // An empty mask line also gets a generated mask, except on an SL3 page, where it stays empty.
    EXPECT_EQ(first(oneProblem("1 s", "Haus\\", "", "'\\\n")).mask, "_4_");
    EXPECT_EQ(first(oneProblem("1 SL3", "Ein Haus\\", "", "'\\\n")).mask, "");
    // A mask line without its closing backslash runs on into the next line, and the two are joined
    // without a break.
    EXPECT_EQ(first(oneProblem("1 s", "Haus\\", "", "'Das _1\n2_ ist rot\\\n")).mask, "Das _12_ ist rot");
}

TEST_F(KeyBuchTest, MenuLinesBecomeBoxesAppendedToTheQuestion) {
    const TFrage& p =
        first(oneProblem("1 m+", "!(1\\", ".cEins\\\n.-\\\n.rZw\nei\\\n.Text\\\n.cKasten\\\\@Vorne:\\\n"));
    // Box names carry the menu line number (c_1, r_3, c_5), while \key counts boxes only, hence
    // choiceCount 3; the .r line split over two lines is read as "Zwei".
    EXPECT_EQ(p.questionText,
              "Frage\\\r\n\\s1\\s41\r\n"
              "{\\se\\cb19{\\ck\"c_1\"\\key 1}}Eins \\\r\n"
              "\\s1\\s41\r\n"
              "{\\se\\cb19{\\cr\"r_3\"\\key 2}}Zwei \\\r\n"
              ".Text\\\r\n"
              "Vorne: {\\se\\cb19{\\ck\"c_5\"\\key 3}}Kasten\\");
    EXPECT_EQ(book.sources[1].choiceCount, 3);
}

TEST_F(KeyBuchTest, PageLineHintAndPositions) {
    const std::string text = std::string(kFrame) +
                             "1 s\nFrage\\\nzweite Zeile\\\n{\\kh\\box0\nH1\\\nH2\\\n}\\\n{\\ks\na\\\n}\\\n"
                             "\n\\page\\box0 \\cred12 weiter\n1 s\nF\\\n{\\kh\n}\\\n{\\ks\nb\\\n}\\\n";
    load(text);
    ASSERT_EQ(book.problemCount, 2);
    const TFrage& one = book.problems[1];
    const TFrage& two = book.problems[2];
    EXPECT_EQ(one.questionText, "Frage\\\r\nzweite Zeile\\");
    EXPECT_EQ(one.hintText, "H1\\\r\nH2\\");
    // \box0 after {\kh sets hintFrame 0, and \box0 on the \page line sets pageFrame 0; otherwise
    // both are 1. Of the rest of that \page line, only "\cred12" becomes pageContext.
    EXPECT_EQ(one.hintFrame, 0);
    EXPECT_EQ(one.pageFrame, 1);
    EXPECT_EQ(one.pageContext, "");
    EXPECT_EQ(two.pageFrame, 0);
    EXPECT_EQ(two.pageContext, "\\cred12");
    EXPECT_EQ(two.hintFrame, 1);
    // filePosition counts bytes of the file as written, in course bytes with CR LF ends, so the
    // expected positions are looked up in that form.
    const std::string bytes = testing::crLf(courseBytesFromUtf8(text));
    EXPECT_EQ(one.filePosition, static_cast<int>(bytes.find("\\page")));
    EXPECT_EQ(two.filePosition, static_cast<int>(bytes.find("\\page\\box0")));
    EXPECT_EQ(book.sources[2].line, 15);
}

TEST_F(KeyBuchTest, TextPagesPartsAndDroppedProblems) {
    load(std::string(kFrame) +
         "1 t\nWillkommen\\\n\\page\n0 s\nF\\\n{\\kh\n}\\\n{\\ks\na\\\n}\\\n"
         "\\page\n2 t+\nTeil 2\\\n'Vorgabe\\\nnach der Vorgabe\\\n\\page\n1 t!\nNotizen\\\n\\page\n1 "
         "s\nF\\\n{\\kh\n}\\\n"
         "{\\ks\nb\\\n}\\\n\\page\n0 t");
    // Six pages give five problems: the "0 s" page is not stored, so the "2 t+" page is problem 2
    // and starts part two.
    ASSERT_EQ(book.problemCount, 5);
    EXPECT_EQ(book.problems[1].weight, 0);  // a plain "t" page weighs nothing
    EXPECT_EQ(book.problems[1].time, 0);
    EXPECT_EQ(book.problems[2].type, kTypeText);
    EXPECT_EQ(book.problems[2].questionText, "Teil 2\\");
    // On a text page the quoted line becomes the preset, and the line after it is not added to the
    // question.
    EXPECT_EQ(book.problems[2].preset, "Vorgabe");
    EXPECT_EQ(book.problems[3].type, kTypeTextMemo);
    EXPECT_EQ(book.problems[3].weight, 1);
    // The last "0 t" page has no text and gets this question text.
    EXPECT_EQ(book.problems[5].questionText, "Ende einer Lerneinheit");
    EXPECT_EQ(book.partStarts, (std::vector<int>{1, 2}));
    EXPECT_EQ(book.firstProblem, 1);
    EXPECT_EQ(book.lastProblem, 5);
    EXPECT_EQ(book.problems[0].questionText, "");  // the placeholder
}

TEST_F(KeyBuchTest, LanguageMarkedBooksTurnLongSolutionsIntoLongSentences) {
    // A solution line of "\{", 71 x's and a backslash; page 2's line has 68 x's.
    const std::string longLine = "\\{" + std::string(71, 'x') + "\\";
    const std::string body = "\\page\n1 S\nF\\\n{\\kh\n}\\\n{\\ks\n" + longLine + "\n}\\\n" +
                             "\\page\n1 S\nF\\\n{\\kh\n}\\\n{\\ks\n\\{" + std::string(68, 'x') + "\\\n}\\\n" +
                             "\\page\n1 SL1\nF\\\n{\\kh\n}\\\n{\\ks\nkurz\\\n}\\\n";
    load("§  \\s1\\\nKEYFILE\\\nVorrede ##lang##\\\n" + body);
    EXPECT_TRUE(book.languageMarked);
    // In a marked book the longer S solution becomes a long sentence with memo '3', and the
    // shorter one stays a sentence.
    EXPECT_EQ(book.problems[1].type, kTypeLongSentence);
    EXPECT_EQ(book.problems[1].memoLines, '3');
    EXPECT_EQ(book.problems[2].type, kTypeSentence);
    EXPECT_EQ(book.problems[3].type, kTypeSentence);  // "SL1" is a sentence in such a book
    load("§  \\s1\\\nKEYFILE\\\n" + body);
    EXPECT_FALSE(book.languageMarked);
    // Unmarked, the same S page stays a sentence and SL1 becomes a long sentence.
    EXPECT_EQ(book.problems[1].type, kTypeSentence);
    EXPECT_EQ(book.problems[3].type, kTypeLongSentence);
}

TEST_F(KeyBuchTest, LineEndsOfEveryKindAndAFinalLineWithoutEnd) {
    for (const std::string_view end : {"\r\n", "\n", "\r"}) {
        // Each kind of line end is tried alone, and the last line "}\" has no end at all;
        // writeBytes stores the bytes unconverted.
        std::string text = std::string("\xA7  \\s1\\") + std::string(end) + "KEYFILE" + std::string(end) + "\\page" +
                           std::string(end) + "1 s" + std::string(end) + "F\\" + std::string(end) + "{\\kh" +
                           std::string(end) + "}\\" + std::string(end) + "{\\ks" + std::string(end) + "a\\" +
                           std::string(end) + "}\\";
        EXPECT_EQ(book.load(folder.writeBytes("ends.key", text)), 0) << readable(end);
        EXPECT_EQ(book.problemCount, 1);
    }
}

TEST_F(KeyBuchTest, AFailedLoadLeavesNoProblemsOfAnEarlierBook) {
    load(oneProblem("1 s", "Haus\\"));
    // KEYFLE lacks the KEYFILE keyword, so the load fails after clear has emptied the book.
    EXPECT_NE(book.load(folder.write("kaputt.key", "§  \\s1\\\nKEYFLE\\\n")), 0);
    EXPECT_EQ(book.problemCount, 0);
    EXPECT_EQ(book.problems.size(), 1u);
}

}  // namespace
}  // namespace nerq::player
