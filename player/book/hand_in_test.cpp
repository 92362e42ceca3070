// A handed-in test as the results writer leaves it reads back: the correction pages, the notes
// inserted before the menu or hint, the empty mask and the answer as preset.
#include <gtest/gtest.h>

#include <filesystem>

#include "player/book/book_test_util.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

using testing::KeyFolder;

// A test file with three problems: an "s#" answer with a hint, a two-choice "m" problem whose
// answer is 2, and an "s" problem with its own mask. The header asks for TESTAT and a 900-second
// limit.
const std::string kTest =
    "§  \\s1\\\nKEYFILE TESTAT typ=s# time=900\\\nTestat\\\n"
    "\\page\n1\nWie heißt „Mutter“?\\\n{\\kh\nFörmlich.\\\n}\\\n{\\ks\n{\\cchs204 м\\acu ать}\\\n}\\\n"
    "\\page\n1 m\nWas bedeutet {\\cchs204 де́душка}?\\\n.rOnkel\\\n.rGroßvater\\\n{\\kh\n}\\\n{\\ks\n2\\\n}\\\n"
    "\\page\n1 s\nWas heißt {\\cchs204 сын}?\\\n{\\kh\n}\\\n'Das ist der _8_.\\\n{\\ks\nSohn\\\n}\\\n";

// What the results writer makes of kTest after three answers, then a teacher's note page.
const std::string kHandedIn =
    "§  \\s1\\\nKEYFILE KORREKTUR typ=s# time=900\\\nTestat\\\n"
    "\\page \\kr\\\n0 t\\\n\\\n TESTAT vom 12.12.2026\\\n\\\n Lösungen zur Datei /home/anna/lekt3.key\\\n"
    " von anna an pc\\\n\\\n"
    "\\page\n1\nWie heißt „Mutter“?\\\n---------------------------------\\\nAls Lösung hatten Sie eingegeben:\\\n"
    "{\\cchs204 м\\acu ать}\\\nDiese Lösung war {\\cs105 korrekt}!\\\n{\\kh\nFörmlich.\\\n}\\\n'\\\n"
    "'{\\cchs204 м\\acu ать}\\\n{\\ks\n{\\cchs204 м\\acu ать}\\\n}\\\n"
    "\\page\n1 m\nWas bedeutet {\\cchs204 де́душка}?\\\n-------------------------------\\\n"
    "Sie hatten wie hier angekreuzt.\\\nDiese Lösung war leider {\\cs124 falsch} - bitte korrigieren Sie!\\\n"
    ".rOnkel\\\n.rGroßvater\\\n{\\kh\n}\\\n'\\\n'+-\\\n{\\ks\n2\\\n}\\\n"
    "\\page\n1 s\nWas heißt {\\cchs204 сын}?\\\n"
    "------------------------------------------------------------\\\n"
    "Als falsch zu werten, da Sie keine Lösung eingegeben hatten.\\\n{\\kh\n}\\\n'Das ist der _8_.\\\n'\\\n"
    "{\\ks\nSohn\\\n}\\\n"
    "\\page \\kr\\\n0 tg\\\nBitte üben Sie die Verwandtschaftswörter.\\\n'Notiz\\\n"
    "\\page \\kr\\\n0 t\\\n TESTAT vom 12.12.2026\\\n\\\nErgebnisse zur Datei lekt3 von anna\\\n\\\n"
    "   Insgesamt gestellte Aufgaben        :    3\\\n"
    "          davon richtig beantwortet    :    1 = 33.3%\\\n"
    "          davon falsch beantwortet     :    1 = 33.3%\\\n"
    "          davon gar nicht beantwortet  :    1 = 33.3%\\\n"
    "   Benötigte Zeit:   00:04:10\\\n\\\nDies entspricht der Note  5 !\\\n\\\n";

// A TESTAT file offers mode 6 alone and runs without a time limit, although its header sets 900.
TEST(HandIn, TheTestItselfOffersOnlyTheTestMode) {
    KeyFolder folder;
    TKeyBuch book;
    ASSERT_EQ(book.load(folder.write("lekt3.key", kTest)), 0);
    EXPECT_EQ(book.offeredModes, modeBit(6));
    EXPECT_EQ(book.timeLimit, 0);
    EXPECT_TRUE(book.testat);
}

// Read as lekt31.key, the handed-in file counts as corrected: modes 7 and 9 are offered, the
// KORREKTUR header sets no TESTAT, and the time limit is dropped.
TEST(HandIn, HandedInFileReadsBackWithItsAnswersAsPresets) {
    KeyFolder folder;
    TKeyBuch book;
    ASSERT_EQ(book.load(folder.write("lekt31.key", kHandedIn)), 0);
    EXPECT_EQ(book.offeredModes, modeBit(7) | modeBit(9));
    EXPECT_TRUE(book.correctionDone);
    EXPECT_FALSE(book.testat);
    EXPECT_EQ(book.timeLimit, 0);
    ASSERT_EQ(book.problemCount, 6);  // two correction pages, three problems, the note
    // The "0 t" page is kept despite weight 0 because it is a text page.
    EXPECT_EQ(book.problems[1].type, kTypeText);
    // The second quoted line after the empty mask line is the preset, here the learner's answer in
    // course bytes.
    EXPECT_EQ(book.problems[2].preset, courseBytesFromUtf8("{\\cchs204 м\\acu ать}"));
    EXPECT_EQ(book.problems[2].mask, "_4_");  // the empty mask line asks for the usual field
    // For the choice problem, the preset marks the crossed choices with one character per menu
    // entry.
    EXPECT_EQ(book.problems[3].preset, "+-");
    EXPECT_EQ(book.sources[3].choiceCount, 2);
    EXPECT_NE(book.problems[3].questionText.find("Sie hatten wie hier angekreuzt."), std::string::npos);
    // A problem with its own mask keeps it, and the empty quoted line after it sets an empty
    // preset.
    EXPECT_EQ(book.problems[4].mask, "Das ist der _8_.");
    EXPECT_EQ(book.problems[4].preset, "");
    // The "0 tg" note page keeps its memo type and reads its quoted line as the preset.
    EXPECT_EQ(book.problems[5].type, kTypeTextMemo);
    EXPECT_EQ(book.problems[5].preset, "Notiz");
    EXPECT_EQ(book.problems[6].type, kTypeText);
}

// The same bytes under lekt32.key count as returned for correction, with modes 8 and 9 and the
// 900-second limit; under lekt33.key they read as corrected again.
TEST(HandIn, ReturnedForCorrectionOffersTheCorrectionMode) {
    KeyFolder folder;
    TKeyBuch book;
    ASSERT_EQ(book.load(folder.write("lekt32.key", kHandedIn)), 0);
    EXPECT_EQ(book.offeredModes, modeBit(8) | modeBit(9));
    EXPECT_TRUE(book.correctionReturned);
    EXPECT_EQ(book.timeLimit, 900);
    ASSERT_EQ(book.load(folder.write("lekt33.key", kHandedIn)), 0);
    EXPECT_EQ(book.offeredModes, modeBit(7) | modeBit(9));
}

// The sample course's correction file, found from NERQ_TEST_DATA, offers the correction mode and
// holds nine problems.
TEST(HandIn, TheSampleCorrectionReadsBack) {
    TKeyBuch book;
    ASSERT_EQ(book.load((testing::sampleKeyFolder() / "Lektion52.key").string()), 0);
    EXPECT_EQ(book.offeredModes, modeBit(8) | modeBit(9));
    EXPECT_EQ(book.problemCount, 9);
}

}  // namespace
}  // namespace nerq::player
