/*
 * Tests the lexicon store on small files built from name|body lists, where a '_' line after every
 * few entries ends a block and a block size of 1 gives each section a block of its own. The cases
 * cover lazy block loading, tolerant and exact look-ups, and neighbours and iteration across
 * blocks. They also cover the user dictionary's markers, messages and reloads, temporary sections,
 * broken or unsorted files, a half-million-section file and random bytes. Each Store test writes
 * Jwl.jwl in a fresh folder and opens it.
 */
#include "lang/lexicon/lex_sections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "common/text/text_test_util.h"
#include "lang/lexicon/generated_lexicon.h"

namespace nerq::lexicon {
namespace {

using stream::TestFolder;
using text::testing::cp;
using text::testing::u8;

// The course dictionary of these tests, one entry per line "name|body lines separated by ;".
std::string lexicon(std::initializer_list<const char*> entries, int perBlock = 2) {
    std::string file;
    int n = 0;
    for (const char* e : entries) {
        const std::string entry = cp(e);
        const std::size_t bar = entry.find('|');
        file += "[" + entry.substr(0, bar) + "]\r\n";
        // ';' becomes a line feed, so one body can hold several lines.
        std::string body = entry.substr(bar + 1);
        for (char& c : body)
            if (c == ';') c = '\n';
        if (!body.empty()) file += body + "\r\n";
        // A '_' line after every perBlock entries ends a block.
        if (++n % perBlock == 0) file += "_\r\n";
    }
    return file;
}

// Twelve entries in sorted order, with two homonyms of замок and a stressed дом.
const auto kMain = {
    "д\\acu ом|W=N;HE=Haus", "ёж|W=N", "ель|W=N", "замок (1)|W=N;HE=Schloss", "замок (2)|W=N;HE=Burg",
    "кот|W=N",              "лес|W=N", "мост|W=N", "нос|W=N", "окно|W=N", "парк|W=N", "река|W=N",
};

class Store : public ::testing::Test {
protected:
    // blockBytes 1 makes every section a block of its own besides the "_" lines.
    void open(std::size_t blockBytes = TLexSections::kBlockBytes, std::string text = lexicon(kMain)) {
        store.open(folder.write("Jwl.jwl", text), blockBytes);
    }
    std::string body(std::string_view name) {
        const ConstSection s = store.find(cp(name));
        return s ? s->body() : "<null>";
    }
    std::vector<std::string> names(const std::vector<ConstSection>& sections) {
        std::vector<std::string> out;
        for (const auto& s : sections) out.push_back(u8(s->header()));
        return out;
    }
    TestFolder folder;
    TLexSections store;
    env::RecordedMessages boxes;
};

TEST_F(Store, FindsEveryEntryAndLoadsOnlyTheBlocksAskedFor) {
    open();
    // Twelve entries with '_' after every second make six blocks, none read yet.
    EXPECT_EQ(store.blockCount(), 6);
    EXPECT_EQ(store.loadedBlockCount(), 0);
    EXPECT_EQ(body("кот"), "W=N\r");
    // Finding кот reads just its own block.
    EXPECT_EQ(store.loadedBlockCount(), 1);
    for (const char* entry : kMain) {
        const std::string name = std::string(entry).substr(0, std::string(entry).find('|'));
        EXPECT_NE(store.find(cp(name)), nullptr) << name;
    }
    EXPECT_EQ(store.find(cp("дом")), nullptr);  // exact: the stress mark belongs to the name
    EXPECT_EQ(store.find(cp("аист")), nullptr);  // before the first block
    EXPECT_EQ(store.find(cp("яма")), nullptr);
    // All twelve are counted once the loop has read every block.
    EXPECT_EQ(store.loadedSectionCount(), 12);
}

TEST_F(Store, TolerantLookUpIgnoresMarksCaseYoAndQualifiers) {
    for (const std::size_t blockBytes : {std::size_t(1), TLexSections::kBlockBytes}) {
        open(blockBytes);
        // Both block sizes must agree: six blocks split at the '_' lines, or one block per
        // section.
        EXPECT_EQ(names(store.collect(cp("дом"))), std::vector<std::string>{"д\\acu ом"});
        EXPECT_EQ(names(store.collect(cp("ДОМ"))), std::vector<std::string>{"д\\acu ом"});
        EXPECT_EQ(names(store.collect(cp("еж"))), std::vector<std::string>{"ёж"});
        EXPECT_EQ(names(store.collect(cp("замок"))), (std::vector<std::string>{"замок (1)", "замок (2)"}));
        EXPECT_TRUE(store.collect(cp("аист")).empty());
    }
}

TEST_F(Store, HomonymsAcrossABlockBoundaryAreAllFound) {
    // Every section its own block: the homonyms of замок lie in two blocks.
    open(1, lexicon({"замок (1)|a", "замок (2)|b", "замок (3)|c", "кот|d"}, 100));
    EXPECT_EQ(store.blockCount(), 4);
    // blocksOf backs up from the last block whose key tolerantly equals замок to block 0, so all
    // three homonyms are found.
    EXPECT_EQ(store.collect(cp("замок")).size(), 3u);
    EXPECT_EQ(body("замок (1)"), "a\r");
    EXPECT_EQ(body("замок (3)"), "c\r");
}

TEST_F(Store, PickChoosesByQualifier) {
    open();
    EXPECT_EQ(u8(store.pick(cp("замок (2)"))->header()), "замок (2)");
    EXPECT_EQ(store.pick(cp("замок (3)")), nullptr);
    EXPECT_EQ(store.pick(cp("замок")), nullptr);  // two candidates, nothing decides
    // With one candidate, pick returns it although the stress mark makes the name differ.
    EXPECT_EQ(u8(store.pick(cp("дом"))->header()), "д\\acu ом");
    EXPECT_EQ(store.pick(""), nullptr);
}

TEST_F(Store, NeighboursAndIterationCrossBlocksAndMergeTheUserDictionary) {
    open(1);
    // The user dictionary adds мак and deletes нос with a '*' body.
    folder.write("user.jwl", cp("[мак]\r\nW=N\r\n[нос]\r\n*\r\n"));
    store.setUserDictionary(folder.path("user.jwl"));
    // мак from the user dictionary lies nearer than the file's мост, so it wins.
    EXPECT_EQ(u8(store.sectionAfter(cp("лес"))), "мак");
    EXPECT_EQ(u8(store.sectionAfter(cp("мак"))), "мост");
    EXPECT_EQ(u8(store.sectionAfter(cp("мост"))), "окно");  // нос is deleted
    EXPECT_EQ(u8(store.sectionBefore(cp("окно"))), "мост");
    EXPECT_EQ(u8(store.sectionBefore(cp("мост"))), "мак");
    EXPECT_EQ(store.sectionAfter(cp("река")), "");
    EXPECT_EQ(u8(store.first()->header()), "д\\acu ом");
    EXPECT_EQ(u8(store.neighbour(cp("кот"), SearchMode::LastNotGreater)->header()), "кот");
    // LastLess skips кот itself and gives the last section before it.
    EXPECT_EQ(u8(store.neighbour(cp("кот"), SearchMode::LastLess)->header()), "замок (2)");
    EXPECT_EQ(u8(store.neighbour(cp("кол"), SearchMode::FirstNotLess)->header()), "кот");

    std::vector<std::string> seen;
    for (bool more = store.top(); more; more = store.nextPosition()) seen.push_back(u8(store.current()->header()));
    // The count includes both нос sections: iteration skips neither hidden nor deleting ones.
    ASSERT_EQ(seen.size(), 14u);  // two of the user's, then twelve of the file's
    EXPECT_EQ(seen[0], "мак");
    // Index 2 is the file's first section, right after the user's two.
    EXPECT_EQ(seen[2], "д\\acu ом");
    EXPECT_EQ(seen[13], "река");
}

TEST_F(Store, UserDictionaryAddsReplacesExtendsAndDeletes) {
    open();
    // Four markers: a plain body adds a section, '>' replaces the file's entry, '+' extends it and
    // '*' deletes it.
    folder.write("user.jwl", cp("[мак]\r\nW=N\r\n"
                                "[кот]\r\n>\r\nW=N;HE=Kater\r\n"
                                "[лес]\r\n+\r\nHE=Wald\r\n"
                                "[мост]\r\n+\r\n"
                                "[нос]\r\n*\r\n"));
    store.setUserDictionary(folder.path("user.jwl"));
    EXPECT_TRUE(store.messages().empty());
    EXPECT_EQ(body("мак"), "W=N\r");
    EXPECT_EQ(body("кот"), ">\rW=N;HE=Kater\r");
    // An extended body is the user's lines, the '+' line, then the file's body.
    EXPECT_EQ(body("лес"), "HE=Wald\r+\rW=N\r");
    EXPECT_EQ(body("мост"), "+\rW=N\r");
    EXPECT_EQ(body("нос"), "<null>");
    EXPECT_EQ(names(store.collect(cp("кот"))), std::vector<std::string>{"кот"});
    EXPECT_EQ(store.collect(cp("кот"))[0]->body(), ">\rW=N;HE=Kater\r");
    const auto forest = store.collect(cp("лес"));
    ASSERT_EQ(forest.size(), 1u);
    // collect gives the user's extended section, not the file's as well.
    EXPECT_TRUE(forest[0]->user());
    EXPECT_TRUE(store.collect(cp("нос")).empty());
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(Store, UserDictionaryProblemsAreListedAndTheRestLoads) {
    open();
    // Duplicates, and '>' or '+' with no file entry, are reported; the other sections still load.
    folder.write("user.jwl", cp("[аист]\r\n*\r\n"
                                "[кот]\r\n*\r\n"
                                "[кот]\r\nW=N\r\n"
                                "[лис]\r\n>\r\n"
                                "[луг]\r\n+\r\n"
                                "[мак]\r\nW=N\r\n"));
    store.setUserDictionary(folder.path("user.jwl"));
    // Each message is the name, a line break, then what is wrong.
    EXPECT_EQ(store.messages(), (std::vector<std::string>{
                                    cp("кот") + "\r\n mehrmals in user.jwl",
                                    cp("лис") + "\r\n>: in Jwl.jwl nicht enthalten",
                                    cp("луг") + text::de("\r\n+: benötigte Sektion nicht in Jwl.jwl"),
                                }));
    // Of the two кот sections, the first, a deletion, is the one in force.
    EXPECT_EQ(body("кот"), "<null>");
    EXPECT_EQ(body("мак"), "W=N\r");
}

TEST_F(Store, DeletingWhatIsNotThereIsNamed) {
    open();
    folder.write("user.jwl", cp("[кит]\r\n*\r\n"));
    store.setUserDictionary(folder.path("user.jwl"));
    EXPECT_EQ(store.messages(),
              std::vector<std::string>{cp("кит") + "\r\n*: in Jwl.jwl nicht enthalten oder mehrfach mit * in user.jwl"});
}

TEST_F(Store, ABrokenUserDictionaryIsReportedAndKeepsWhatLoaded) {
    open();
    // A stray non-header line and two NUL bytes, then a section whose 70000-byte line the reader
    // cannot hold.
    folder.write("user.jwl", cp("[мак]\r\nW=N\r\nkein Kopf\r\n") + std::string(2, '\0') + "\r\n" +
                                 cp("[мак2]\r\n") + std::string(70000, 'x'));
    store.setUserDictionary(folder.path("user.jwl"));
    // What was read before the failure stays: мак's body keeps the stray line and the NUL bytes.
    EXPECT_EQ(body("мак"), "W=N\rkein Kopf\r" + std::string(2, '\0') + "\r");
    ASSERT_EQ(boxes.messages().size(), 1u);
    // One message box names the file, the reader's error and the file again.
    EXPECT_EQ(boxes.texts()[0], text::de("Das Anwenderwörterbuch \r") + folder.path("user.jwl") +
                                    text::de("\rist fehlerhaft:\rReadSection: Puffergröße unzureichend\r") +
                                    folder.path("user.jwl"));
}

TEST_F(Store, UserDictionaryIsLoadedAgainWhenItChanges) {
    open();
    const std::string user = folder.write("user.jwl", cp("[кот]\r\n*\r\n"));
    store.setUserDictionary(user);
    // The file is unchanged since setUserDictionary loaded it, so nothing is reloaded.
    EXPECT_FALSE(store.refresh());
    EXPECT_EQ(body("кот"), "<null>");
    // The new text is longer, so the size shows the change even if the modification time did not
    // move.
    folder.write("user.jwl", cp("[лес]\r\n*\r\n[кот]\r\n>\r\nHE=Kater\r\n"));
    EXPECT_TRUE(store.refresh());
    EXPECT_EQ(body("кот"), ">\rHE=Kater\r");
    EXPECT_EQ(body("лес"), "<null>");
    std::filesystem::remove(user);
    // A removed file also counts as a change: its entries are dropped and the file's entries come
    // back.
    EXPECT_TRUE(store.refresh());
    EXPECT_EQ(body("кот"), "W=N\r");  // the main entry is back
    EXPECT_EQ(body("лес"), "W=N\r");
    // Still no file, so nothing has changed since the last refresh.
    EXPECT_FALSE(store.refresh());
}

TEST_F(Store, TemporarySectionsComeAfterTheFileAndGo) {
    open();
    // There is no file entry named кит, so the temporary one is found.
    store.addTemporary(cp("кит"), "W=N\r");
    EXPECT_EQ(body("кит"), "W=N\r");
    store.addTemporary(cp("кот"), "temp\r");
    EXPECT_EQ(body("кот"), "W=N\r");  // the file's entry first
    store.removeTemporary(cp("кит"));
    EXPECT_EQ(body("кит"), "<null>");
}

TEST_F(Store, BadFilesGiveClearErrors) {
    EXPECT_THROW(store.open(folder.path("missing.jwl")), NerqError);
    EXPECT_THROW(store.open(folder.path("")), NerqError);  // a folder
    // Six bytes that are not lexicon text.
    EXPECT_THROW(open(TLexSections::kBlockBytes, std::string("\x7f" "ELF\x02\x01", 6)), NerqError);
    // Truncated in the middle of an entry: what is there is read.
    const std::string whole = lexicon(kMain);
    // Cutting 7 bytes drops '_\r\n', '\r\n' and '=N' from the end, leaving '[река]\r\nW'.
    open(TLexSections::kBlockBytes, whole.substr(0, whole.size() - 7));
    EXPECT_EQ(body("река"), "W\r");
    // A megabyte line: the block that holds it cannot be read, the others can.
    open(TLexSections::kBlockBytes, lexicon({"кот|W=N", "лес|W=N"}) + cp("[мост]\r\n") + std::string(1 << 20, 'x') + "\r\n");
    EXPECT_EQ(body("кот"), "W=N\r");
    // The мост block still has an index entry; only reading it throws.
    EXPECT_EQ(store.blockCount(), 2);
    EXPECT_THROW(store.find(cp("мост")), NerqError);
    // The same name twice: the first is found, both are collected.
    open(TLexSections::kBlockBytes, lexicon({"кот|a", "кот|b"}));
    // Exact look-up returns the first of equal names.
    EXPECT_EQ(body("кот"), "a\r");
    EXPECT_EQ(store.collect(cp("кот")).size(), 2u);
}

TEST_F(Store, AFileOutOfOrderIsRefusedNotSearchedWrongly) {
    // Returns the message of the first NerqError thrown by opening or looking up, or 'no error'.
    const auto error = [&](std::string_view file) {
        try {
            open(1, cp(file));
            store.find(cp("кот"));
            store.find(cp("лес"));
        } catch (const NerqError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const auto unsorted = [&](const char* before, const char* after) {
        return text::de("Wörterbuchdatei nicht sortiert: ") + cp(before) + text::de(" steht vor ") + cp(after) + "\r" +
               folder.path("Jwl.jwl");
    };
    // Two one-section blocks whose keys go down: the index check in open refuses them.
    EXPECT_EQ(error("[лес]\r\n[кот]\r\n"), unsorted("лес", "кот"));
    // A name before its block's first name, or after the next block's first name.
    EXPECT_EQ(error("[кот]\r\n_\r\n[лес]\r\n[ель]\r\n_\r\n[мост]\r\n"), unsorted("лес", "ель"));
    EXPECT_EQ(error("[кот]\r\n[мост]\r\n_\r\n[лес]\r\n"), unsorted("мост", "лес"));
    // After a block's first name, the order inside the block does not matter.
    store.open(folder.write("Jwl.jwl", cp("[кот]\r\n[мост]\r\n[лес]\r\n")));
    EXPECT_NE(store.find(cp("лес")), nullptr);
}

TEST_F(Store, PositionKeyedFileReadsLikeAPlainOne) {
    std::string keyed = lexicon(kMain);
    // Each byte is XORed with its position plus one, so at position 0 '[' (0x5B) becomes 'Z'
    // (0x5A).
    for (std::size_t i = 0; i < keyed.size(); ++i) keyed[i] = char(static_cast<unsigned char>(keyed[i]) ^ static_cast<unsigned char>(i + 1));
    ASSERT_EQ(keyed[0], 'Z');
    open(TLexSections::kBlockBytes, keyed);
    EXPECT_EQ(body("мост"), "W=N\r");
    EXPECT_EQ(store.collect(cp("замок")).size(), 2u);
}

TEST(LargeStore, FindsEachOfHalfAMillionSectionsAcrossBlocks) {
    TestFolder folder;
    constexpr int kCount = 500'000;
    const std::string path = folder.write("Jwl.jwl", testing::generatedLexicon(kCount, 97));
    TLexSections store;
    store.open(path);
    // (500000 + 96) / 97 = 5155, the section count divided by 97 and rounded up.
    EXPECT_EQ(store.blockCount(), (kCount + 96) / 97);
    // A fixed seed makes the 2000 random look-ups the same on every run.
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        const int i = int(random() % kCount);
        const std::string name = testing::generatedName(i);
        const ConstSection s = store.find(name);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->body(), "K=" + name + "\r");
    }
    // Each block's first and last sections and their neighbours.
    for (int i = 96; i < kCount - 1; i += 97 * 499) {
        EXPECT_EQ(store.sectionAfter(testing::generatedName(i)), testing::generatedName(i + 1));
        EXPECT_EQ(store.sectionBefore(testing::generatedName(i + 1)), testing::generatedName(i));
    }
    // Random look-ups leave some blocks unread.
    EXPECT_LT(store.loadedBlockCount(), store.blockCount());
}

// Runs 300 rounds of up to 400 random bytes from a small alphabet with NUL and 0xFF, with random
// block sizes of 1..64 and a user dictionary cut from the same bytes. NerqError may be thrown, but
// anything else fails the test.
TEST(RandomFiles, NeverCrashTheStore) {
    std::mt19937 random(11);
    const std::string alphabet = cp("[]|_\r\n+*>-;=ab\\") + std::string("\0\xff", 2);
    TestFolder folder;
    for (int round = 0; round < 300; ++round) {
        // Odd rounds begin with '[' so the bytes more often start with a header.
        std::string bytes = round % 2 ? "[" : "";
        const std::size_t size = random() % 400;
        for (std::size_t i = 0; i < size; ++i) bytes += alphabet[random() % alphabet.size()];
        TLexSections store;
        env::RecordedMessages boxes;
        try {
            store.open(folder.write("Jwl.jwl", bytes), 1 + random() % 64);
            // A random suffix of the bytes, possibly empty, becomes the user dictionary.
            folder.write("user.jwl", bytes.substr(random() % (bytes.size() + 1)));
            store.setUserDictionary(folder.path("user.jwl"));
            for (const char* name : {"a", "b", "ab", "[", "", "a]b"}) {
                store.find(name);
                store.collect(name);
                store.pick(name);
                store.sectionAfter(name);
                store.sectionBefore(name);
            }
            // Every position that iteration reaches must hold a section.
            for (bool more = store.top(); more; more = store.nextPosition()) ASSERT_NE(store.current(), nullptr);
        } catch (const NerqError&) {
        }
    }
}

}  // namespace
}  // namespace nerq::lexicon
