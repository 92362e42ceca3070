/*
 * Tests the whole path from source to section file. made runs readSource and then sectionFile, and
 * failure turns the thrown message into UTF-8 text. The tests compare exact bytes with cp(...)
 * literals, open the result with the lexicon store to show that every name is found, and check
 * each refusal message together with its line number.
 */
#include "tools/nerq-jwl/jwl_source.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"
#include "common/text/text_test_util.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::jwl {
namespace {

using text::testing::cp;

std::string made(std::string_view source, int perBlock = 16) { return sectionFile(readSource(source), perBlock); }

std::string failure(std::string_view source) {
    try {
        made(source);
    } catch (const NerqError& e) {
        return text::toDisplayUtf8(e.what(), text::CodePage::Western1252);
    }
    return "no error";
}

TEST(SectionFile, SortsAsTheStoreComparesAndTheStoreFindsEveryEntry) {
    const std::string file = made("[лес]\nD=Wald\n# a note\n[Ёлка]\n[д\\acu ом]\nD=Haus\n\n[ель]\n[дом (2)]\n", 2);
    // With two entries per block, a "_" follows every second entry. The comment and the blank line
    // leave nothing behind.
    EXPECT_EQ(file, cp("[д\\acu ом]\r\nD=Haus\r\n[дом (2)]\r\n_\r\n[Ёлка]\r\n[ель]\r\n_\r\n[лес]\r\nD=Wald\r\n_\r\n"));
    stream::TestFolder folder;
    lexicon::TLexSections store;
    store.open(folder.write("Jwl.jwl", file), 1);
    for (const char* name : {"д\\acu ом", "дом (2)", "ель", "Ёлка", "лес"}) EXPECT_NE(store.find(cp(name)), nullptr) << name;
}

TEST(SectionFile, GermanValuesInTheirOwnCodePageAndStressMarksWritten) {
    // D and HE values come out as CP1252 bytes (ö as \xF6). The SY value stays Cyrillic, with its
    // combining accent written as "\acu ".
    EXPECT_EQ(made("[ёж]\nD=Igel, Größe\nHE=für\nSY=дикобра́з\n\xC2\xB0=13\n"),
              cp("[ёж]\r\n") + "D=Igel, Gr\xF6\xDF" "e\r\nHE=f\xFCr\r\n" + cp("SY=дикобр\\acu аз\r\n°=13\r\n_\r\n"));
}

TEST(SectionFile, RefusesWhatTheStoreCouldNotReadAsMeant) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"D=Haus\n", "Zeile 1: Zeile vor dem ersten Eintrag"},
        {"[дом\n", "Zeile 1: Kopfzeile ohne Namen oder ohne ]"},
        {"[]\n", "Zeile 1: Kopfzeile ohne Namen oder ohne ]"},
        {"[дом]\n[лес]\n[д\\acu ом]\n[дом]\n", "Zeile 4: derselbe Name wie in Zeile 1"},
        {"[дом]\nD=дом\n", "Zeile 2: Zeichen ohne Entsprechung in der Codeseite: дом"},
        {"[дом]\nREK=i кому? ✓\n", "Zeile 2: Zeichen ohne Entsprechung in der Codeseite: i кому? ✓"},
        {"[дом]\nD=Haus \xFF\n", "Zeile 2: kein UTF-8"},
    };
    // When nothing is thrown the result is "no error", so a missing refusal shows up plainly in
    // the mismatch.
    for (const auto& c : cases) EXPECT_EQ(failure(c.source), c.message) << c.source;
}

}  // namespace
}  // namespace nerq::jwl
