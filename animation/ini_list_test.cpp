/*
 * Checks TIniList through files written into a test folder, and through parse on a list whose file
 * doesn't exist: which line a lookup finds, how a modified list writes itself back when destroyed,
 * the error for erasing a missing section and how overlong lines are cut.
 */
#include "animation/ini_list.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {
namespace {

TEST(IniList, FindsTheFirstLineOfTheSectionWithKeyAndEqualsSign) {
    stream::TestFolder folder;
    // The text mixes CRLF and lone LF endings, has a key before the first section, an empty line
    // inside neutral and a section leer with no lines.
    TIniList ini(folder.write("a.svd", "vorher=1\r\n[neutral]\r\nSAS=x.sas\r\nSASS=y\r\nSAS=z\r\n\r\n[Teil]\nZ1x=-3\n[leer]\n"));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"neutral", "SAS", "x.sas"},   // the first line wins
        {"neutral", "SASS", "y"},
        {"neutral", "sas", "-"},       // keys keep their case
        {"Neutral", "SAS", "-"},       // and so do sections
        {"Teil", "Z1x", "-3"},         // a lone LF ends a line too
        {"", "vorher", "-"},           // lines before the first section are ignored
        {"leer", "x", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.readString(c.section, c.key, "-"), c.expected) << c.section << " " << c.key;
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"neutral", "Teil", "leer"}));
    EXPECT_EQ(ini.sectionLines("neutral"), (std::vector<std::string>{"SAS=x.sas", "SASS=y", "SAS=z"}));
}

TEST(IniList, AModifiedListWritesItsFileWhenFreed) {
    stream::TestFolder folder;
    const std::string file = folder.write("a.ini", "[A]\r\nk=1\r\n[B]\r\nx\r\n");
    {
        TIniList ini(file);
        ini.writeString("A", "k", "2");
        ini.writeString("C", "neu", "3");
        ini.eraseSection("B");
    }
    // k is changed in place, C is appended, B is gone, and each section is followed by an empty
    // line.
    EXPECT_EQ(stream::TestFolder::read(file), "[A]\r\nk=2\r\n\r\n[C]\r\nneu=3\r\n\r\n");
}

TEST(IniList, ErasingAMissingSectionNamesIt) {
    TIniList ini("/nonexistent/a.ini");
    try {
        ini.eraseSection("X");
        FAIL();
    } catch (const NerqError& e) {
        EXPECT_STREQ(e.what(), "[X] doesn't exist.");
    }
    // The failed erase leaves the list unmodified, so the destructor doesn't try to write into the
    // missing folder.
    EXPECT_FALSE(ini.modified());
}

TEST(IniList, OverlongLinesAreCut) {
    TIniList ini("/nonexistent/a.ini");
    ini.parse("[A]\r\nk=" + std::string(40000, 'v') + "\r\nn=1\r\n");
    // 32767 bytes of the line remain; less the two of "k=", that leaves 32765 for the value.
    EXPECT_EQ(ini.readString("A", "k", "").size(), TIniList::kMaxLineBytes - 2);
    EXPECT_EQ(ini.readString("A", "n", ""), "1");
}

}  // namespace
}  // namespace nerq::animation
