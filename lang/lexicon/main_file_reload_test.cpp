/*
 * Puts TLexSections through changes to its main file on disk. Every case runs twice: once
 * replacing the file by rename and once rewriting it in place. Each change waits for the file
 * watch before the next look-up. The fixture writes kFirst and opens the store on it; body and
 * failure turn a look-up into a string. The tests check that changed contents are read, that
 * blocks stay loaded while nothing changes, that the user dictionary is laid on anew, that a
 * broken file keeps giving the same error until it is mended, and that a deleted file fails until
 * it is written again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "common/text/text_test_util.h"
#include "lang/lexicon/lex_sections.h"
#include "platform/watch/watch_test_util.h"

namespace nerq::lexicon {
namespace {

using stream::TestFolder;
using text::testing::cp;

// Both files share the first block with [дом] and [кот]; they differ in дом's body and in the
// section after "_" (лес versus мост).
const char* const kFirst = "[дом]\r\nD=Haus\r\n[кот]\r\nD=Kater\r\n_\r\n[лес]\r\nD=Wald\r\n";
const char* const kSecond = "[дом]\r\nD=Haus, Heim\r\n[кот]\r\nD=Kater\r\n_\r\n[мост]\r\nD=Steg\r\n";

// How a program's file is changed while the store has it open.
enum class Change { WriteAndRename, RewriteInPlace };

class MainFile : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        path = folder.write("Jwl.jwl", cp(kFirst));
        // Opened with 1 as the second argument, so that each header starts its own block, as the
        // block counts below expect.
        store.open(path, 1);
    }
    // Rename replaces the directory entry; rewriting keeps it. Either way the watch must have
    // noticed before the next look-up.
    void change(std::string_view utf8) {
        if (GetParam() == Change::WriteAndRename)
            std::filesystem::rename(folder.write("Jwl.new", cp(utf8)), path);
        else
            folder.write("Jwl.jwl", cp(utf8));
        platform::testing::letTheWatchNotice();
    }
    std::string body(std::string_view name) {
        const ConstSection s = store.find(cp(name));
        // "<null>" marks a look-up that found nothing.
        return s ? s->body() : "<null>";
    }
    std::string failure(std::string_view name) {
        try {
            store.find(cp(name));
        } catch (const NerqError& e) {
            // The error text, or "no error" when the look-up does not throw.
            return e.what();
        }
        return "no error";
    }

    TestFolder folder;
    std::string path;
    TLexSections store;
};

TEST_P(MainFile, TheNextLookUpSeesTheChangedFile) {
    EXPECT_EQ(body("дом"), "D=Haus\r");
    EXPECT_EQ(body("лес"), "D=Wald\r");
    ASSERT_EQ(store.loadedBlockCount(), 3);  // one section a block
    change(kSecond);
    EXPECT_EQ(body("дом"), "D=Haus, Heim\r");
    // After the reload only the block that holds дом is loaded again.
    EXPECT_EQ(store.loadedBlockCount(), 1) << "the blocks of the old file are dropped";
    EXPECT_EQ(body("лес"), "<null>");
    EXPECT_EQ(body("мост"), "D=Steg\r");
    EXPECT_EQ(store.collect(cp("мост")).size(), 1u);
}

TEST_P(MainFile, BlocksStayLoadedWhileNothingChanges) {
    for (const char* name : {"дом", "кот", "лес"}) body(name);
    ASSERT_EQ(store.loadedBlockCount(), 3);
    // A reload would drop the blocks, and a look-up would read back only its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(body("дом"), "D=Haus\r");
    EXPECT_EQ(store.loadedBlockCount(), 3);
    EXPECT_EQ(store.loadedSectionCount(), 3);
}

TEST_P(MainFile, TheUserDictionaryIsLaidOnTheNewFile) {
    // The user entry for дом is put before the main body, and its "*" entry for кот makes find
    // return null, both before and after the change.
    store.setUserDictionary(folder.write("user.jwl", cp("[дом]\r\n+\r\nSY=здание\r\n[кот]\r\n*\r\n")));
    EXPECT_EQ(body("дом"), cp("SY=здание\r+\rD=Haus\r"));
    change(kSecond);
    EXPECT_EQ(body("дом"), cp("SY=здание\r+\rD=Haus, Heim\r"));
    EXPECT_EQ(store.find(cp("кот")), nullptr);
    EXPECT_TRUE(store.messages().empty());
}

TEST_P(MainFile, ABrokenReplacementGivesTheStoresMessageUntilItIsMended) {
    // The sort check reports the out-of-order pair and the path.
    const std::string unsorted = text::de("Wörterbuchdatei nicht sortiert: ") + cp("мост") + text::de(" steht vor ") +
                                 cp("дом") + "\r" + path;
    const std::string noBracket = "eckige Klammer erwartet";
    const struct {
        const char* file;
        std::string message;  // or the beginning of it
    } cases[] = {
        {"[мост]\r\n_\r\n[дом]\r\n", unsorted},
        {"\x01\x02\xFF binary\r\n", noBracket},
        {"", "no error"},  // an empty file is an empty dictionary
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        change(c.file);
        const std::string first = failure("дом");
        EXPECT_EQ(first.substr(0, c.message.size()), c.message);
        // With no change, followMainFile throws the stored unreadable_ text rather than reading
        // again, so the message repeats word for word.
        EXPECT_EQ(failure("дом"), first) << "asked again without a change";
        // Each broken file is mended with kSecond, so every case starts from a readable store.
        change(kSecond);
        EXPECT_EQ(body("мост"), "D=Steg\r");
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, MainFile, ::testing::Values(Change::WriteAndRename, Change::RewriteInPlace),
                         [](const auto& info) { return info.param == Change::WriteAndRename ? "WriteAndRename" : "RewriteInPlace"; });

// A deleted file makes look-ups throw; writing it again at the same path is noticed and read.
TEST(MainFileGone, ADeletedFileIsReportedAndAFileMadeAnewIsRead) {
    TestFolder folder;
    TLexSections store;
    const std::string path = folder.write("Jwl.jwl", cp(kFirst));
    store.open(path);
    ASSERT_NE(store.find(cp("лес")), nullptr);
    std::filesystem::remove(path);
    platform::testing::letTheWatchNotice();
    EXPECT_THROW(store.find(cp("лес")), NerqError);
    folder.write("Jwl.jwl", cp(kSecond));
    platform::testing::letTheWatchNotice();
    EXPECT_NE(store.find(cp("мост")), nullptr);
}

}  // namespace
}  // namespace nerq::lexicon
