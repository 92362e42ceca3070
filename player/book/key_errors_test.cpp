// Faulty exercise files: each gives its error number and the line the reader stood on.
#include <gtest/gtest.h>

#include "common/text/codepage.h"
#include "player/book/book_test_util.h"

namespace nerq::player {
namespace {

using testing::KeyFolder;
using testing::loadResult;

// Lines 1-3: frame and preamble; a problem follows from line 4.
constexpr std::string_view kFrame = "§  \\s1\\\nKEYFILE\\\nÜbungen zum Wortschatz\\\n";

// Lines 4-12: a complete problem whose header, question, hint, mask and solution the cases vary.
std::string problem(std::string_view header, std::string_view solution, std::string_view afterHint = "",
                    std::string_view menu = "") {
    return "\\page\n" + std::string(header) + "\nWie heißt „Haus“ auf Russisch?\\\n" + std::string(menu) +
           "{\\kh\nEin Substantiv.\\\n}\\\n" + std::string(afterHint) + "{\\ks\n" + std::string(solution) + "\n}\\\n";
}

struct FaultCase {
    const char* name;
    std::string text;  // UTF-8, "\n" line ends
    int number;
    int line;
};

std::string frame(const std::string& rest) { return std::string(kFrame) + rest; }

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases = {
        {"empty file", "", 2, 0},
        {"only empty lines", "\n\n\n", 2, 3},
        {"no section sign", "KEYFILE\\\n", 3, 1},
        {"one blank in the signature", "§ \\s1\\\nKEYFILE\\\n", 3, 1},
        {"ends after the first line", "§  \\s1\\\n", 2, 1},
        {"no KEYFILE word", "§  \\s1\\\nKEYFLE\\\n\\page\n", 4, 2},
        {"empty lines are counted", "\n§  \\s1\\\n\nKEYFLE\\\n", 4, 4},
        {"ends in the preamble", frame("noch Vorrede\\\n"), 2, 4},
        {"first block is no page", frame("{\\kh\n"), 7, 4},
        {"question ends in a solution block", frame("\\page\n1 s\nFrage\\\n{\\ks\nHaus\\\n}\\\n"), 8, 7},
        {"menu ends in a solution block", frame("\\page\n1 m\nFrage\\\n.rEins\\\n.rZwei\\\n{\\ks\n1\\\n}\\\n"), 9, 9},
        {"hint block not closed", frame("\\page\n1 s\nFrage\\\n{\\kh\nHinweis\\\n{\\ks\nHaus\\\n}\\\n"), 10, 9},
        {"no solution block", frame(problem("1 s", "Haus\\", "'_5_\\\n'x\\\nweiter\\\n")), 6, 12},
        {"solution block without a line", frame(problem("1 s", "}\\")), 11, 11},
        {"solution block not closed", frame(problem("1 s", "Haus\\\n\\page\n1 s")), 10, 12},
        {"file ends inside the solution block", frame("\\page\n1 s\nFrage\\\n{\\kh\nH\\\n}\\\n{\\ks\nHaus\\\n"), 2, 11},
        {"next problem without page", frame(problem("1 s", "Haus\\") + "{\\kh\n"), 7, 13},
        {"solution line not continued", frame(problem("1 s", "Haus")), 14, 12},
        {"menu line not continued", frame(problem("1 m", "1\\", "", ".rEins\n.rZwei\\\n")), 14, 8},
        {"mask not continued", frame(problem("1 s", "Haus\\", "'_5_\n}\\\n")), 14, 11},
        {"L without its digit", frame(problem("1 SL", "Ein Haus\\")), 15, 5},
        {"empty default type", "§  \\s1\\\nKEYFILE typ=\\\n", 16, 2},
        {"unknown base letter", frame(problem("1 x", "Haus\\")), 27, 5},
        {"unknown modifier", frame(problem("1 s?", "Haus\\")), 28, 5},
        {"S with g", frame(problem("1 Sg", "Haus\\")), 29, 5},
        {"s with L", frame(problem("1 sL1", "Haus\\")), 29, 5},
        {"Russian text page", frame(problem("1 t#", "Haus\\")), 29, 5},
        {"empty problem header", frame(problem("\\", "Haus\\")), 31, 5},
        {"no weight", frame(problem("s 1", "Haus\\")), 32, 5},
        {"separator on a short answer", frame(problem("1 s sep=;", "Haus\\")), 23, 5},
        {"separator not allowed", frame(problem("1 s+ sep=:", "Haus\\")), 33, 5},
        {"positive mark not allowed", frame(problem("1 s pos=x", "Haus\\")), 35, 5},
        {"negative mark not allowed", frame(problem("1 s neg=!", "Haus\\")), 21, 5},
        {"marks on a key page", frame(problem("1 k pos=^", "41\\")), 12, 5},
        {"time not a number", frame(problem("1 s time=abc", "Haus\\")), 26, 5},
        {"negative problem time", frame(problem("1 s time=-5", "Haus\\")), 25, 5},
        {"unknown option", frame(problem("1 s farbe=rot", "Haus\\")), 30, 5},
        {"second word without equals", frame(problem("1 s s", "Haus\\")), 30, 5},
        {"option on a text page", frame("\\page\n0 t time=5\nText\\\n"), 30, 5},
        {"option in the file header", "§  \\s1\\\nKEYFILE farbe=rot\\\n", 30, 2},
        {"file header option checked against the default type", "§  \\s1\\\nKEYFILE sep=,\\\n", 23, 2},
        {"marked piece without text", frame(problem("1 s", "Haus !=\\")), 18, 11},
        {"operator not for the type", frame(problem("1 s", "!\\{Haus\\")), 19, 11},
        {"sentence operator on a short answer", frame(problem("1 s", "!#3\\")), 19, 11},
        {"word condition with a delimiter", frame(problem("1 s", "!\\}Haus Hof\\")), 20, 11},
        {"blank solution", frame(problem("1 s", " \\")), 24, 11},
        {"solution of markup only", frame(problem("1 s", "{\\b}\\")), 13, 11},
        {"mark in a key page solution", frame(problem("1 k", "!41\\")), 34, 11},
        {"mark in a choice solution", frame(problem("1 m", "!1\\", "", ".rEins\\\n")), 34, 12},
        {"key code not hexadecimal", frame(problem("1 k", "ZZ\\")), 39, 11},
        {"key code too long", frame(problem("1 k", "12345\\")), 39, 11},
        {"key code list out of range", frame(problem("1 k!", "65 255\\")), 39, 11},
        {"choice beyond the menu", frame(problem("1 m", "4\\", "", ".rEins\\\n.rZwei\\\n.rDrei\\\n")), 41, 14},
        {"choice list beyond the menu", frame(problem("1 m+", "!(1 5\\", "", ".cEins\\\n.cZwei\\\n")), 42, 13},
        {"count that is no number", frame(problem("1 s+", "!#x\\")), 43, 11},
        {"quote inside the mask", frame(problem("1 s", "Haus\\", "'a'_5_\\\n")), 36, 10},
        {"width that is no number", frame(problem("1 s", "Haus\\", "'Das _x_\\\n")), 36, 10},
        {"mask without a field", frame(problem("1 s", "Haus\\", "'Das Haus\\\n")), 36, 10},
        {"mask for a long sentence", frame(problem("1 SL3", "Ein Haus\\", "'_30_\\\n")), 38, 10},
        {"quote inside the preset", frame(problem("1 s", "Haus\\", "'_5_\\\n'geht's\\\n")), 37, 11},
    };
    return cases;
}

TEST(KeyErrors, EachFaultGivesItsNumberAndLine) {
    KeyFolder folder;
    for (const FaultCase& c : faultCases()) {
        SCOPED_TRACE(c.name);
        TKeyBuch book;
        const auto result = loadResult(book, folder.write("fault.key", c.text));
        EXPECT_EQ(result.number, c.number);
        EXPECT_EQ(result.line, c.line);
    }
}

TEST(KeyErrors, MissingFileAndFolderCannotBeOpened) {
    KeyFolder folder;
    TKeyBuch book;
    EXPECT_EQ(book.load((folder.path() / "fehlt.key").string()), 1);
    EXPECT_EQ(book.load(folder.path().string()), 1);
}

TEST(KeyErrors, CodeCarriesNumberAndLine) {
    EXPECT_EQ(packKeyError(10, 37), 1860);
    EXPECT_EQ(keyErrorNumber(1860), 10);
    EXPECT_EQ(keyErrorLine(1860), 37);
    EXPECT_EQ(keyErrorReport("C:\\kurs\\a.key", 1860),
              text::de("Fehler in C:\\kurs\\a.key !\r\n\r\nEs trat Fehler Nr. 10\r\nIdentifikator für "
                       "Blockende \"}\\\" erwartet ! in Zeile 37 auf!"));
}

TEST(KeyErrors, MessagesAreTheGermanTextsInCp1252) {
    EXPECT_EQ(keyErrorMessage(3), "Datei beginnt nicht mit \"\xA7  \\s1\" (2 Leerzeichen) !");
    EXPECT_EQ(keyErrorMessage(34), text::de("Für den Typ KEY sind keine Lösungsedingungen erlaubt !"));
    EXPECT_EQ(keyErrorMessage(38), "Typ \"SL - langer Satz\" erlaubt nur leere Maskenzeilen !");
    EXPECT_EQ(keyErrorMessage(17), "");
    EXPECT_EQ(keyErrorMessage(99), "");
    for (const int numbered : {39, 41, 42, 43}) EXPECT_FALSE(keyErrorMessage(numbered).empty()) << numbered;
}

}  // namespace
}  // namespace nerq::player
