/*
 * Tests the list parser and the folder reader. They cover fields, stress-mark conversion, the byte
 * order mark, comments and blank lines, messages prefixed with list and line, duplicate reports,
 * and a folder's file filter and order. errorOf parses with the list name "liste.txt" and returns
 * the NerqError message, or an empty string when nothing was raised.
 */
#include "speech/entry_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::speech {
namespace {

std::string errorOf(std::string_view text) {
    try {
        parseEntryList(text, "/d", "liste.txt");
    } catch (const NerqError& error) {
        return error.what();
    }
    return "";
}

TEST(EntryList, ReadsFieldsAndWritesTheStressMark) {
    // The first line ends in CR LF and is followed by a blank line. The combining acute after о
    // must come out as the written mark placed before it.
    const auto entries = parseEntryList("до\u0301м\t204\t3\ta/dom.wav\r\n\nHaus\t0\t0\thaus.mp3", "/d", "l");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, text::fromUtf8("д\\acu ом", text::CodePage::Cyrillic1251));
    EXPECT_EQ(entries[0].charset, 204);
    EXPECT_EQ(entries[0].speaker, 3);
    // The relative sound file is joined to baseDir "/d".
    EXPECT_EQ(entries[0].soundPath, "/d/a/dom.wav");
    EXPECT_EQ(entries[1].key, "Haus");
    EXPECT_EQ(entries[1].charset, 0);
}

TEST(EntryList, WrittenStressPassesThrough) {
    // A key that already holds the written mark converts to the same bytes as the combining form.
    const auto entries = parseEntryList("д\\acu ом\t204\t0\tx.wav\n", "/d", "l");
    EXPECT_EQ(entries.at(0).key, text::fromUtf8("д\\acu ом", text::CodePage::Cyrillic1251));
}

TEST(EntryList, BadLinesNameListAndLine) {
    EXPECT_EQ(errorOf("a\t0\t0\tx.wav\nb\t0\t0"), "liste.txt:2: vier durch TAB getrennte Felder erwartet");
    EXPECT_EQ(errorOf("a\t1\t0\tx.wav"), "liste.txt:1: Zeichensatz muss 0 oder 204 sein");
    EXPECT_EQ(errorOf("a\t0\t256\tx.wav"), "liste.txt:1: Sprechernummer muss zwischen 0 und 255 liegen");
    EXPECT_EQ(errorOf("a\t0\t-1\tx.wav"), "liste.txt:1: Sprechernummer muss zwischen 0 und 255 liegen");
    // Trailing characters in a number fail just as an out-of-range speaker does.
    EXPECT_EQ(errorOf("a\t0\t1x\tx.wav"), "liste.txt:1: Sprechernummer muss zwischen 0 und 255 liegen");
    EXPECT_EQ(errorOf("\t0\t0\tx.wav"), text::de("liste.txt:1: leerer Schlüssel"));
    EXPECT_EQ(errorOf("a\t0\t0\t"), "liste.txt:1: keine Sound-Datei angegeben");
}

TEST(EntryList, ByteOrderMarkCommentsAndBlankLinesAreReadOver) {
    const auto entries = parseEntryList("\xEF\xBB\xBF# Wortliste\n\n   \t\nдом\t204\t0\tdom.wav\n  # alt\nHaus\t0\t0\th.wav\n",
                                        "/d", "l");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, text::fromUtf8("дом", text::CodePage::Cyrillic1251));
    EXPECT_EQ(entries[0].origin, "l:4");
    EXPECT_EQ(entries[1].origin, "l:6");
}

TEST(EntryList, DuplicateKeysAreAllReportedWithBothLines) {
    // The same key for another speaker or charset is no duplicate.
    EXPECT_EQ(errorOf("a\t0\t0\tx.wav\na\t0\t1\tx.wav\nb\t0\t0\tx.wav\na\t0\t0\ty.wav\n# c\nb\t0\t0\tz.wav"),
              text::de("liste.txt:4: derselbe Schlüssel mit demselben Zeichensatz und Sprecher wie liste.txt:1\n"
                       "liste.txt:6: derselbe Schlüssel mit demselben Zeichensatz und Sprecher wie liste.txt:3"));
    // Combining and written stress give the same key bytes, so the two lines count as duplicates.
    EXPECT_EQ(errorOf("до\u0301м\t204\t0\tx.wav\nд\\acu ом\t204\t0\ty.wav"),
              text::de("liste.txt:2: derselbe Schlüssel mit demselben Zeichensatz und Sprecher wie liste.txt:1"));
}

TEST(EntryList, AFolderOfRecordingsGivesOneEntryPerSoundFile) {
    stream::TestFolder folder;
    for (const char* name : {"до\u0301м.wav", "Haus.MP3", "вода.mp3", "notiz.txt", ".versteckt.wav"})
        folder.write(name, "x");
    // A directory named like a sound file is passed over, as are notiz.txt and the hidden
    // .versteckt.wav.
    std::filesystem::create_directory(folder.path("unter.wav"));
    const auto entries = entriesFromFolder(folder.path(""));
    ASSERT_EQ(entries.size(), 3u);
    // Haus sorts first because byte order puts ASCII before the UTF-8 lead bytes of the Cyrillic
    // names.
    EXPECT_EQ(entries[0].key, "Haus");
    EXPECT_EQ(entries[0].charset, 0);
    EXPECT_EQ(entries[0].soundPath, folder.path("Haus.MP3"));
    EXPECT_EQ(entries[1].key, text::fromUtf8("вода", text::CodePage::Cyrillic1251));
    EXPECT_EQ(entries[2].key, text::fromUtf8("д\\acu ом", text::CodePage::Cyrillic1251));
    EXPECT_EQ(entries[2].charset, 204);
    for (const auto& e : entries) EXPECT_EQ(e.speaker, 0);
}

TEST(EntryList, AFolderWithTwoRecordingsOfOneWordIsRefused) {
    stream::TestFolder folder;
    folder.write("dom.wav", "x");
    folder.write("dom.mp3", "x");
    EXPECT_THROW(entriesFromFolder(folder.path("")), NerqError);
    EXPECT_THROW(entriesFromFolder(folder.path("fehlt")), NerqError);
}

}  // namespace
}  // namespace nerq::speech
