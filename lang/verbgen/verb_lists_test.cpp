/*
 * Tests the reader of the verb lists and the lists compiled into the library. listText builds
 * complete texts around a few lines so that each bad line fails on its own, and messageOf turns
 * the thrown message into UTF-8 for comparison by substring. A well-formed text is read back field
 * by field. The built-in lists are checked for size, for coverage, and against the generator form
 * by form. Sharing, file reading, a failed read reaching the generator's owner, and random input
 * are each tested on their own.
 */
#include "lang/verbgen/verb_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "lang/verbgen/verb_gen.h"

namespace nerq::verbgen {
namespace {

using text::CodePage;
using text::de;

// A complete list text: the given irregular verbs and word-list lines, all other sections empty.
std::string listText(const std::string& irregular, const std::string& particles = "", const std::string& restricted = "") {
    std::string text = "* test\n" + irregular + "@\n" + particles + "@\n";
    for (int list = 1; list < kWordListCount; ++list) text += "@\n";
    return text + restricted + "@\n";
}

// Returns "(gelesen)" when the text parses, so a case that should have failed shows up clearly in
// the test's output.
std::string messageOf(const std::string& text) {
    try {
        parseVerbLists(de(text), "test.txt");
    } catch (const NerqError& error) {
        return text::toUtf8(error.what(), CodePage::Western1252);
    }
    return "(gelesen)";
}

struct BadList {
    const char* name;
    std::string text;
    const char* message;
};

TEST(VerbLists, BadLinesAreNamedWithTheirNumber) {
    const std::vector<BadList> cases = {
        {"verb without stems", listText("geben\n"), "Verblisten „test.txt“, Zeile 2: das Verb „geben“ hat keine Stammvokale"},
        {"verb with options only", listText("kommen !S\n"), "Zeile 2: das Verb „kommen“ hat keine Stammvokale"},
        {"three fields", listText("geben i a: ä:\n"), "Zeile 2: das Verb „geben“ braucht 4 Stammvokal-Felder, nicht 3"},
        {"full forms missing", listText("gehen - e = i ging i ginge a\n"),
         "Zeile 2: das Verb „gehen“ braucht 8 Felder (Vokal und volle Form je Zeitform), nicht 7"},
        {"field too long", listText("geben iii a ä e\n"), "Zeile 2: Stammvokal-Feld „iii“ von „geben“ ist ungültig"},
        {"field no vowel", listText("geben i x ä e\n"), "Zeile 2: Stammvokal-Feld „x“ von „geben“ ist ungültig"},
        {"empty alternative", listText("geben i a| ä e\n"), "Zeile 2: Stammvokal-Feld „“ von „geben“ ist ungültig"},
        {"form too long", listText("gehen - e = i gingingingin i = a =\n"), "Zeile 2: „gingingingin“ ist länger als 10 Zeichen"},
        {"key too long", listText("zusammenschreiben i a ä e\n"), "Zeile 2: „zusammenschreiben“ ist länger als 13 Zeichen"},
        {"capital letter", listText("Geben i a ä e\n"), "Zeile 2: „Geben“ ist kein Wort aus kleinen Buchstaben"},
        {"no infinitive", listText("gebe i a ä e\n"), "Zeile 2: „gebe“ ist kein Infinitiv"},
        {"unknown option", listText("geben !Sx i a ä e\n"), "Zeile 2: unbekannter Optionsbuchstabe „x“ bei „geben“"},
        {"case kind alone", listText("geben !e i a ä e\n"), "Zeile 2: unbekannter Optionsbuchstabe „e“ bei „geben“"},
        {"twice", listText("geben i a ä e\ngeben i a ä e\n"), "Zeile 3: das Verb „geben“ steht zweimal in der Liste"},
        {"continuation first", "\\ i a ä e\n", "Zeile 1: Fortsetzungszeile ohne Zeile davor"},
        {"digit missing", "@\n@\n@\nreisen\n@\n@\n@\n@\n@\n@\n@\n", "Zeile 4: nach „reisen“ fehlt die Ziffer (1 bis 4)"},
        {"digit wrong", "@\n@\n@\nreisen 7\n@\n@\n@\n@\n@\n@\n@\n", "Zeile 4: nach „reisen“ fehlt die Ziffer (1 bis 4)"},
        {"form number", listText("", "", "regnen 0-31\n"), "ungültige Formnummer „31“ bei „regnen“ (0 bis 29)"},
        {"form number text", listText("", "", "regnen 4=\n"), "leere Form bei „regnen“"},
        {"sections missing", "geben i a ä e\n@\n@\n", "Verblisten „test.txt“: unvollständig, 2 von 10 Abschnitten mit @ abgeschlossen"},
        {"last section open", listText("") + "x\n", "unvollständig, 10 von 10 Abschnitten mit @ abgeschlossen"},
        {"eleven sections", listText("") + "@\n", "Zeile 12: mehr als 10 Abschnitte"},
        {"empty text", "", "unvollständig, 0 von 10 Abschnitten mit @ abgeschlossen"},
    };
    // find() is used, so a case may give only the end of its message, without origin and line.
    for (const BadList& c : cases) {
        const std::string message = messageOf(c.text);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    }
}

// Exercises CRLF ends, a blank line, a comment line, options, full forms, "=" slots, alternatives
// and a "\" continuation that brings stehen from 6 to 8 fields after "-".
TEST(VerbLists, TheFormatReadsAsDocumented) {
    const std::string text = listText(
        "* comment\r\n\r\nnehmen !SAe - i nimm a: = ä: = o genommen\r\n"
        "stehen - e = a stand ü|ä stünde|stände\n\\ a gestanden\n",
        "an\nzurück\n", "regnen 0-5,8 4=geregnet|geregent\n");
    const TVerbLists lists = parseVerbLists(de(text), "t");
    const IrregularVerb* nehmen = lists.irregularVerb("nehmen");
    ASSERT_NE(nehmen, nullptr);
    EXPECT_TRUE(nehmen->has('S'));
    EXPECT_EQ(nehmen->fields[kPresentSingular].main.form, "nimm");
    EXPECT_EQ(nehmen->fields[kPreterite].main.vowel, "a");
    EXPECT_TRUE(nehmen->fields[kPreterite].main.longVowel);
    EXPECT_EQ(nehmen->fields[kPreterite].main.form, "");
    const IrregularVerb* stehen = lists.irregularVerb("stehen");
    ASSERT_NE(stehen, nullptr);
    EXPECT_EQ(stehen->fields[kSubjunctive2].alternative->form, de("stände"));
    EXPECT_EQ(stehen->fields[kParticiple].main.form, "gestanden");
    EXPECT_TRUE(lists.inList(kSeparableParticles, de("zurück")));
    const FormRestriction* regnen = lists.restriction("regnen");
    ASSERT_NE(regnen, nullptr);
    EXPECT_TRUE(regnen->allowed.test(8));
    EXPECT_FALSE(regnen->allowed.test(6));
    EXPECT_EQ(regnen->alternatives.at(4), "geregent");
}

// At least 150 irregular verbs, and the listed common ones must each be present by key.
TEST(VerbLists, TheBuiltInListsCoverTheCommonIrregularVerbs) {
    const auto lists = builtinVerbLists();
    EXPECT_GE(lists->irregular.size(), 150u);
    for (const char* verb : {"sein", "haben", "werden", "gehen", "kommen", "sehen", "geben", "nehmen", "denken",
                             "bringen", "wissen", "können", "müssen", "stehen", "tun", "ziehen", "bleiben"})
        EXPECT_NE(lists->irregularVerb(de(verb)), nullptr) << verb;
    // every irregular verb of the list gives all its forms
    TVerbGen generator(lists);
    // Each key is analysed alone and all 30 forms are asked with "P" and "M"; a dash counts as
    // non-empty, so only an empty string fails.
    for (const auto& [key, verb] : lists->irregular) {
        ASSERT_TRUE(generator.analyse(key)) << key;
        for (int code = 0; code < TVerbGen::kFormCount; ++code) EXPECT_FALSE(generator.form(code, "PM").empty()) << key;
    }
}

// While both pointers are held, the second call must return the object the first one parsed.
TEST(VerbLists, TheBuiltInListsAreSharedWhileInUse) {
    const auto first = builtinVerbLists();
    const auto second = builtinVerbLists();
    EXPECT_EQ(first.get(), second.get());
}

TEST(VerbLists, AMissingFileIsNamed) {
    try {
        readVerbListsFile("/no/such/VERBLISTS.txt");
        FAIL() << "no error";
    } catch (const NerqError& error) {
        EXPECT_EQ(text::toUtf8(error.what(), CodePage::Western1252), "Verblisten nicht gefunden: /no/such/VERBLISTS.txt");
    }
}

// The file is written with de() in binary mode, like a real CP1252 list file, and removed after
// reading.
TEST(VerbLists, AFileIsReadWhole) {
    const std::string path = ::testing::TempDir() + "verblists_test.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << de(listText("geben i a: ä: e\n"));
    }
    const TVerbLists lists = readVerbListsFile(path);
    EXPECT_NE(lists.irregularVerb("geben"), nullptr);
    std::remove(path.c_str());
}

// The parser's message is the only one collected: constructing the generator with null lists and
// the refused analyse without kReportFailure must not call the callback.
TEST(VerbLists, ListsThatCannotBeReadReachTheOwner) {
    // A generator given no lists (the reader failed) refuses every phrase; the owner's callback
    // had the reader's message.
    std::vector<std::string> messages;
    std::shared_ptr<const TVerbLists> lists;
    try {
        lists = std::make_shared<const TVerbLists>(parseVerbLists("geben\n", "kaputt"));
    } catch (const NerqError& error) {
        messages.push_back(error.what());
    }
    TVerbGen generator(lists, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_FALSE(generator.analyse("geben"));
    EXPECT_EQ(messages.size(), 1u);
}

// Random bytes as list texts and as phrases: an error or a result, never a crash.
TEST(VerbLists, RandomTextsNeverCrash) {
    // A fixed seed makes every run use the same 2000 texts. Odd rounds draw from the characters
    // the format and phrases use, even rounds from any byte. Parse errors are expected and
    // ignored, and forms are asked for only when the text was accepted as a verb.
    std::mt19937 random(23);
    const std::string alphabet = de("aeiouäöüßbdgnrst !|:-=@*\\\n/'`()3 sich");
    const auto lists = builtinVerbLists();
    TVerbGen generator(lists);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 60);
        for (int i = 0; i < length; ++i)
            text += round % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
        try {
            parseVerbLists(text, "zufall");
        } catch (const NerqError&) {
        }
        if (generator.analyse(text))
            for (int code = 0; code < TVerbGen::kFormCount; ++code) generator.form(code, "PMN");
    }
}

}  // namespace
}  // namespace nerq::verbgen
