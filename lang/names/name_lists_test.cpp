/*
 * Tests NameLists on real files in a temporary folder: the first load's sorting and notices,
 * refreshes driven by modification times, and lines of odd shape. Each file is written with an
 * explicit time, so a test decides whether a refresh sees a change. Message box calls are recorded
 * and compared.
 */
#include "lang/names/name_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "common/text/text_test_util.h"

namespace nerq::names {
namespace {

using Lines = std::vector<std::string>;
using text::testing::cp;

class NameListsTest : public ::testing::Test {
protected:
    const std::time_t earlier = stream::localTime(2022, 5, 2, 9, 0, 0);
    const std::time_t later = earlier + 10;
    stream::TestFolder folder;
    env::RecordedMessages recorded;

    // Sets the time after writing, because refresh compares times and not contents. Rewriting a
    // file with the same time therefore leaves the old lines in place.
    std::string writeAt(std::string_view name, std::string_view bytes, std::time_t time) {
        const std::string file = folder.write(name, bytes);
        stream::setModificationTime(file, time);
        return file;
    }
    // Joins caption and text with a bar, so one comparison checks both.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const env::BoxMessage& m : recorded.messages()) texts.push_back(m.caption + "|" + m.text);
        return texts;
    }
};

TEST_F(NameListsTest, FirstLoadReadsSortsAndReportsEmptyLists) {
    writeAt("NamSufx.DAT", "", earlier);
    // Course files come from Windows media: the name's case may differ.
    writeAt("namksuf.DAT", "u1=" + cp("\\acu vш_а") + "\r\n1=" + cp("а") + "\r\nK1=" + cp("#к_а") + "\r\n", earlier);
    NameLists lists;
    lists.load(folder.path(""));
    EXPECT_TRUE(lists.lines().descriptions.empty());
    // The chains come back sorted case-insensitively by whole line, so the 1 line comes first,
    // then K, then u, although u came first in the file.
    EXPECT_EQ(lists.lines().chains, (Lines{"1=" + cp("а"), "K1=" + cp("#к_а"), "u1=" + cp("\\acu vш_а")}));
    // Only the empty descriptions file and the absent notes file are reported. The chains file,
    // found under another case, has lines and gives no notice.
    EXPECT_EQ(messages(), (Lines{"???|" + folder.path("NamSufx.DAT") + " not loaded",
                                 "???|" + folder.path("NamPrag.dat") + " not loaded"}));
    EXPECT_EQ(recorded.messages().at(0).icon, env::BoxIcon::Information);
}

TEST_F(NameListsTest, RefreshFollowsTheFilesSilently) {
    const std::string suffixes = writeAt("NamSufx.DAT", "k=Verkleinerung\r\n", earlier);
    const std::string chains = writeAt("NamKSuf.dat", "k1=x\r\n", earlier);
    NameLists lists;
    lists.load(folder.path(""));
    EXPECT_EQ(messages(), (Lines{"???|" + folder.path("NamPrag.dat") + " not loaded"}));

    writeAt("NamSufx.DAT", "k=Koseform\r\n", earlier);  // same time: not seen
    writeAt("NamKSuf.dat", "k2=y\r\nk1=x\r\n", later);
    writeAt("NamPrag.dat", "", later);
    lists.refresh();
    // The descriptions keep the old line because their file time did not move. The chains are read
    // again and re-sorted, putting k1 before k2.
    EXPECT_EQ(lists.lines().descriptions, (Lines{"k=Verkleinerung"}));
    EXPECT_EQ(lists.lines().chains, (Lines{"k1=x", "k2=y"}));
    EXPECT_TRUE(lists.lines().notes.empty());

    // A file that goes away leaves its list as it was.
    std::remove(chains.c_str());
    // The Koseform content was written earlier without a time change. Moving the time now makes
    // this refresh read it.
    stream::setModificationTime(suffixes, later);
    lists.refresh();
    EXPECT_EQ(lists.lines().descriptions, (Lines{"k=Koseform"}));
    EXPECT_EQ(lists.lines().chains, (Lines{"k1=x", "k2=y"}));
    // Still only the one notice from load: refresh reports neither the removed chains file nor
    // anything else.
    EXPECT_EQ(recorded.messages().size(), 1u);
}

TEST_F(NameListsTest, OddLinesLoadAsTheyAre) {
    // A line without CR LF at the end, one without "=", invalid bytes and a 100,000-byte line.
    const std::string longLine = "k=" + std::string(100000, '\xE0');
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero byte in the literal. The file holds four lines, the
    // last one without a line end.
    writeAt("NamSufx.DAT", "k\r\n\x81\x98\xFF=\x00\r\n"s + longLine + "\r\nu=tail", earlier);
    NameLists lists;
    lists.load(folder.path(""));
    // The second file line sits at index 1, which shows that the descriptions are not sorted.
    ASSERT_EQ(lists.lines().descriptions.size(), 4u);
    // Compared with an explicit length of 5, so the trailing zero byte must be there: lines are
    // not cut at NUL.
    EXPECT_EQ(lists.lines().descriptions[1], std::string("\x81\x98\xFF=\x00", 5));
    EXPECT_EQ(lists.lines().descriptions[2], longLine);
    EXPECT_EQ(lists.lines().descriptions[3], "u=tail");
}

}  // namespace
}  // namespace nerq::names
