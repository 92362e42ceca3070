// Loading the rule files: messages for missing files, names in any case, and files nobody
// checked.
#include "lang/transcription/rule_tables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/stream/test_folder.h"
#include "common/text/text_test_util.h"
#include "lang/transcription/rule_file.h"
#include "lang/transcription/transcribe.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using stream::TestFolder;
using testing::readable;
using testing::RecordedMessages;
using text::testing::cp;

TEST(RuleTables, EachMissingFileIsReportedInOrder) {
    TestFolder folder;
    const std::string dir = folder.path("JWL");
    std::filesystem::create_directory(dir);
    RecordedMessages recorded;
    const RuleTables tables = loadRuleTables(dir);
    EXPECT_EQ(recorded.texts(),
              (std::vector<std::string>{dir + "/ProKlit.txt nicht gef.", dir + "/Enklit.txt nicht gef.",
                                        dir + "/EAsSchwa.txt nicht gef.", dir + "/RuPtPat.txt nicht gef."}));
    EXPECT_TRUE(tables.proclitics.empty() && tables.enclitics.empty());
    EXPECT_TRUE(tables.schwaWords.empty() && tables.patterns.empty());
    EXPECT_EQ(transcribe(cp("д\\acu ом"), true, tables).code, "'dO;m");
}

TEST(RuleTables, OnlyTheMissingOnesAreReported) {
    TestFolder folder;
    folder.write("Enklit.txt", cp("же\r\n"));
    folder.write("RuPtPat.txt", cp("ог\"о.\tов\"о\r\n"));
    const std::string dir = folder.path("");
    RecordedMessages recorded;
    const RuleTables tables = loadRuleTables(dir);
    EXPECT_EQ(recorded.texts(), (std::vector<std::string>{folder.path("ProKlit.txt") + " nicht gef.",
                                                          folder.path("EAsSchwa.txt") + " nicht gef."}));
    EXPECT_TRUE(tables.enclitics.find(cp("же")).listed);
    EXPECT_EQ(tables.patterns.rules().size(), 1u);
}

// A FIFO in place of a rule file held every export of the library in open() for ever; it is
// treated as a file that is not there.
TEST(RuleTables, AFifoInPlaceOfARuleFileIsPassedOver) {
    TestFolder folder;
    folder.write("Enklit.txt", cp("же\r\n"));
    folder.write("EAsSchwa.txt", "");
    folder.write("RuPtPat.txt", "");
    ASSERT_EQ(::mkfifo(folder.path("ProKlit.txt").c_str(), 0600), 0);
    RecordedMessages recorded;
    const RuleTables tables = loadRuleTables(folder.path(""));
    EXPECT_EQ(recorded.texts(), (std::vector<std::string>{folder.path("ProKlit.txt") + " nicht gef."}));
    EXPECT_TRUE(tables.enclitics.find(cp("же")).listed);
}

TEST(RuleTables, NoCourseMeansNoFilesAndNoMessages) {
    RecordedMessages recorded;
    const RuleTables tables = loadRuleTables("");
    EXPECT_TRUE(recorded.messages().empty());
    EXPECT_TRUE(tables.patterns.empty() && tables.proclitics.empty());
}

TEST(RuleTables, NamesAreFoundInAnyCase) {
    TestFolder folder;
    folder.write("PROKLIT.TXT", cp("в\r\n"));
    folder.write("enklit.txt", cp("же\r\n"));
    folder.write("EasSchwa.Txt", cp("море\r\n"));
    folder.write("ruptpat.txt", cp("а\tб\r\n"));
    folder.write("RUPTPATC.TXT", cp("а\tв\r\n"));
    RecordedMessages recorded;
    const RuleTables tables = loadRuleTables(folder.path(""));
    EXPECT_TRUE(recorded.messages().empty());
    EXPECT_TRUE(tables.proclitics.find(cp("в")).listed);
    EXPECT_TRUE(tables.schwaWords.contains(cp("мо\x16р\x19е")));
    ASSERT_EQ(tables.patterns.rules().size(), 1u);  // the companion's line replaced the main one
}

TEST(RuleTables, SchwaWordsAreFoundThroughCodesAndMarkers) {
    TSchwaList list;
    list.load({cp("; Kommentar"), cp("море"), cp("платье")});
    const std::pair<std::string, bool> cases[] = {
        {cp("море"), true},
        {cp("мор\x19е\x16"), true},  // codes after the last letter
        {cp("\x40" "1мор\x40" "0е"), true},
        {cp("мор\x40" "1е\x40" "0"), true},
        {cp("мор\x40" "е"), false},  // a marker without its digit takes the е with it
        {cp("платье"), true},
        {cp("моря"), false},
        {cp("горе"), false},  // ends like a listed word, is none
        {cp("мореплатье"), false},
        {"\x19\x16", false},
        {"", false},
    };
    for (const auto& [word, listed] : cases) EXPECT_EQ(list.contains(word), listed) << readable(word);
}

TEST(RuleTables, AFolderInPlaceOfAFileIsNotFound) {
    TestFolder folder;
    std::filesystem::create_directory(folder.path("RuPtPat.txt"));
    RecordedMessages recorded;
    loadRuleTables(folder.path(""));
    ASSERT_EQ(recorded.messages().size(), 4u);
    EXPECT_EQ(recorded.messages()[3].text, folder.path("RuPtPat.txt") + " nicht gef.");
}

TEST(RuleFile, LinesEndAtCrLfCrOrLf) {
    TestFolder folder;
    const auto lines = readRuleFileLines(folder.write("a.txt", "eins\r\nzwei\ndrei\rvier\r\n\r\nletzte"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"eins", "zwei", "drei", "vier", "", "letzte"}));
    EXPECT_FALSE(readRuleFileLines(folder.path("fehlt.txt")));
    EXPECT_TRUE(readRuleFileLines(folder.write("leer.txt", ""))->empty());
}

// Files nobody checked: every table loads what it can, and transcribing with it works.
TEST(RuleTables, BadFilesLoadWithoutHarm) {
    std::string bad;
    for (int b = 0; b < 256; ++b) bad += static_cast<char>(b);
    const std::string longLine(100000, '\xE0');
    const std::string contents[] = {
        bad + "\r\n" + bad,
        longLine + "\r\n" + longLine + "\t" + longLine + "\r\n",
        cp("ого.\tов"),                // truncated in the middle of a line
        cp("\t\t\t\t\t\t\r\n.\r\n:\r\n<>\r\n..\t\r\n\"\tx\r\n!\t!\r\n#\r\n\t\r\n"),
        std::string("\0\0\0\r\n\0\t\0", 9),
    };
    for (const std::string& content : contents) {
        TestFolder folder;
        for (const char* name : {"ProKlit.txt", "Enklit.txt", "EAsSchwa.txt", "RuPtPat.txt", "RuPtPatC.txt"})
            folder.write(name, content);
        RecordedMessages recorded;
        const RuleTables tables = loadRuleTables(folder.path(""));
        EXPECT_TRUE(recorded.messages().empty());
        // No line of these files is a rule or a clitic these texts meet: they read as without files.
        for (const std::string& text : {cp("д\\acu ом в л\\acu есу же"), bad, longLine.substr(0, 300), std::string()}) {
            const Transcription got = transcribe(text, true, tables);
            const Transcription plain = transcribe(text, true, RuleTables{});
            EXPECT_EQ(readable(got.code), readable(plain.code)) << readable(content.substr(0, 40));
            EXPECT_EQ(got.notes, plain.notes);
        }
    }
    // The same text without files, written out, so that a fault in both shows too: with no clitic
    // list в and же stand alone, and же takes the stress of a word without a mark.
    EXPECT_EQ(readable(transcribe(cp("д\\acu ом в л\\acu есу же"), true, RuleTables{}).code),
              "'dO;m<86> f<86> 'l<FF><FD>E;sU<86> '7E;");
}

}  // namespace
}  // namespace nerq::transcription
