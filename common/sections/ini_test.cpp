/*
 * Tests TIni, the reader and writer of INI text files, against real files that the
 * testing::Fixtures member writes into a test folder. Each test builds a TIni from a path,
 * sometimes with TIniOptions (quoted values, a duplicate-section callback, auto reload or an
 * injected clock). It then reads through readString, readSection or readInteger and checks what
 * write() or the destructor leaves on disk. Message boxes shown during a test are caught by
 * testing::RecordedMessages, so a failed write can be checked without a real box.
 */
#include "common/sections/ini.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/sections/sections_test_util.h"

namespace nerq::sections {
namespace {

using Lines = std::vector<std::string>;

class IniTest : public ::testing::Test {
protected:
    // Writes the test files and gives their paths; each test reads the written results back
    // through stream::TestFolder::read.
    testing::Fixtures files;
    // Collects the boxes that TIni shows; the failed write at destruction is checked through it.
    testing::RecordedMessages messages;
};

// Section and key lookups ignore case. Quotes around a value are removed and keep the trailing
// blank, and an unquoted value is read unchanged. Only the key is trimmed. Both an empty value and
// '' read as absent, so the default "d" comes back. A value is split at its first "=", and a lone
// opening quote stays part of the value.
TEST_F(IniTest, ReadsValuesKeysAndQuotes) {
    TIni ini(
        files.write("a.ini",
                    "[Stimme]\r\nName='Anna '\r\nPlain=Anna \r\n  Spaced Key  = v \r\nEmpty=\r\nQuoted=''\r\n"
                    "Eq=a=b\r\nHalf='x\r\n"));
    EXPECT_EQ(ini.readString("stimme", "NAME", "d"), "Anna ") << "the quotes keep the trailing blank";
    EXPECT_EQ(ini.readString("Stimme", "Plain", "d"), "Anna ") << "read unchanged";
    EXPECT_EQ(ini.readString("Stimme", "spaced key", "d"), " v ") << "only the key is trimmed";
    EXPECT_EQ(ini.readString("Stimme", "Empty", "d"), "d");
    EXPECT_EQ(ini.readString("Stimme", "Quoted", "d"), "d");
    EXPECT_EQ(ini.readString("Stimme", "Eq", "d"), "a=b");
    EXPECT_EQ(ini.readString("Stimme", "Half", "d"), "'x");
    EXPECT_EQ(ini.readString("Other", "Name", "d"), "d");
    // The listed lines are rebuilt from the trimmed key and the unquoted value; the Empty and
    // Quoted lines, whose values are empty, are not listed at all.
    EXPECT_EQ(ini.readSection("Stimme", false),
              (Lines{"Name=Anna ", "Plain=Anna ", "Spaced Key= v ", "Eq=a=b", "Half='x"}));
}

TEST_F(IniTest, ReadsSectionsCommentsAndFreeLines) {
    // "top=1" comes before any header, so it lands in the section with the empty name.
    TIni ini(files.write("a.ini", "top=1\r\n[B]\r\n;note\r\nfree line\r\n\r\nk=v\r\n[A\r\nx=1\r\n"));
    EXPECT_EQ(ini.readString("", "top", "d"), "1") << "lines before the first header";
    // Passing true keeps ";" comment lines and passing false drops them. A free line without "="
    // is kept either way, and the empty line is not kept at all.
    EXPECT_EQ(ini.readSection("b", true), (Lines{";note", "free line", "k=v"}));
    EXPECT_EQ(ini.readSection("b", false), (Lines{"free line", "k=v"}));
    EXPECT_EQ(ini.readString("A", "x", "d"), "1") << "a header without ] runs to the line end";
    EXPECT_TRUE(ini.readSection("none", true).empty());
}

TEST_F(IniTest, CutsLongLinesNamesAndKeys) {
    const std::string longName(100, 'n'), longKey(300, 'k');
    // The limits traced: the section name keeps 80 characters and the key keeps 254. The line "k="
    // plus 600 x keeps 499 characters, so 497 x.
    TIni ini(files.write(
        "a.ini", "[" + longName + "]\r\n" + longKey + "=v\r\nk=" + std::string(600, 'x') + "\r\nnext=1\r\n"));
    EXPECT_EQ(ini.readString(longName.substr(0, 80), longKey.substr(0, 254), "d"), "v");
    EXPECT_EQ(ini.readString(longName.substr(0, 80), "k", "d"), std::string(497, 'x'));
    // "next" still reads as its own line, so the cut-off tail does not start a new line.
    EXPECT_EQ(ini.readString(longName.substr(0, 80), "next", "d"), "1")
        << "the rest of a long line is dropped";
}

TEST_F(IniTest, AcceptsEveryLineEnd) {
    // A lone CR, a lone LF, CRLF and LF CR each end a line, and the last line needs no ending.
    TIni ini(files.write("a.ini", "[s]\ra=1\nb=2\r\nc=3\n\rd=4"));
    EXPECT_EQ(ini.readSection("s", false), (Lines{"a=1", "b=2", "c=3", "d=4"}));
}

TEST_F(IniTest, ARepeatedHeaderAddsToItsSection) {
    Lines repeated;
    TIniOptions options;
    options.onDuplicateSection = [&](const std::string& name) { repeated.push_back(name); };
    // "[S]" repeats "[s]" without regard to case; the callback gets the spelling of the repeat,
    // and its lines are appended to the first section's lines.
    TIni ini(files.write("a.ini", "[s]\r\na=1\r\n[t]\r\n[S]\r\na=2\r\nb=3\r\n"), options);
    EXPECT_EQ(repeated, (Lines{"S"}));
    EXPECT_EQ(ini.readSection("s", false), (Lines{"a=1", "a=2", "b=3"}));
    EXPECT_EQ(ini.readString("s", "a", "d"), "1") << "the first line of the key";
}

TEST_F(IniTest, ReadsIntegers) {
    TIni ini(files.write("a.ini", "[s]\r\nn=42\r\nm=-3\r\nx=4x\r\ne=\r\n"));
    EXPECT_EQ(ini.readInteger("s", "n", 7), 42);
    EXPECT_EQ(ini.readInteger("s", "m", 7), -3);
    // A value that is not a whole number reads as 0, not as the default. An empty or missing value
    // gives the default 7.
    EXPECT_EQ(ini.readInteger("s", "x", 7), 0);
    EXPECT_EQ(ini.readInteger("s", "e", 7), 7);
    EXPECT_EQ(ini.readInteger("s", "none", 7), 7);
}

TEST_F(IniTest, AMissingFileIsAnEmptyIni) {
    TIni ini(files.path("none.ini"));
    EXPECT_EQ(ini.readString("s", "k", "d"), "d");
    EXPECT_EQ(ini.fileTime(), stream::kNoFileTime);
    EXPECT_FALSE(ini.modified());
}

// The sections in the file come as b before a, and write puts a first. The section [empty] has no
// lines, so it is not written. The comment ";c" is kept, and every section ends with an empty
// line.
TEST_F(IniTest, WritesSortedSectionsWithQuotesWhenAsked) {
    const std::string file = files.write("a.ini", "[b]\r\n;c\r\nk=v \r\n[a]\r\nx=1\r\n[empty]\r\n");
    TIniOptions quoted;
    quoted.quoteValues = true;
    TIni ini(file, quoted);
    ini.write();
    // With quoteValues on, only "v " is quoted, because of its trailing blank.
    EXPECT_EQ(stream::TestFolder::read(file), "[a]\r\nx=1\r\n\r\n[b]\r\n;c\r\nk='v '\r\n\r\n");
    // Reads the quoted file back, which strips the quotes, and writes it again without them.
    TIni plain(file);
    plain.write();
    EXPECT_EQ(stream::TestFolder::read(file), "[a]\r\nx=1\r\n\r\n[b]\r\n;c\r\nk=v \r\n\r\n");
    // After a write, the stored time equals the file's time on disk.
    EXPECT_EQ(plain.fileTime(), stream::fileTime(file));
}

TEST_F(IniTest, AWrittenFileReadsBackTheSame) {
    // The two empty lines are dropped on reading. q holds 'x' in quotes of its own, and the outer
    // pair is stripped on reading.
    const std::string file = files.write("a.ini", "[b]\r\n;c\r\nk='v '\r\nq=''x''\r\n\r\n\r\n[a]\r\nx=1\r\n");
    TIniOptions quoted;
    quoted.quoteValues = true;
    TIni(file, quoted).write();
    const std::string once = stream::TestFolder::read(file);
    TIni(file, quoted).write();
    EXPECT_EQ(stream::TestFolder::read(file), once) << "empty lines do not pile up";
    EXPECT_EQ(TIni(file).readString("b", "k", "d"), "v ");
    EXPECT_EQ(TIni(file).readString("b", "q", "d"), "'x'") << "a value in quotes of its own keeps them";
}

// Keys match without regard to case, so "A" updates the line a, which keeps its spelling "a=10". A
// new key is appended after the existing lines, and an empty value removes the line. An unknown
// section is created.
TEST_F(IniTest, WriteStringSetsAddsAndRemovesLines) {
    const std::string file = files.write("a.ini", "[s]\r\na=1\r\nb=2\r\n");
    TIni ini(file);
    ini.writeString("S", "A", "10");
    ini.writeString("s", "c", "3");
    ini.writeString("s", "b", "");
    ini.writeString("New", "k", "v");
    EXPECT_TRUE(ini.modified());
    EXPECT_EQ(ini.readSection("s", false), (Lines{"a=10", "c=3"}));
    ini.write();
    EXPECT_FALSE(ini.modified());
    EXPECT_EQ(stream::TestFolder::read(file), "[New]\r\nk=v\r\n\r\n[s]\r\na=10\r\nc=3\r\n\r\n");
}

TEST_F(IniTest, WriteMakesTheMissingFolders) {
    const std::string file = files.path("x/y/a.ini");
    TIni ini(file);
    ini.writeString("s", "k", "v");
    ini.write();
    EXPECT_EQ(stream::TestFolder::read(file), "[s]\r\nk=v\r\n\r\n");
    // Only a.ini remains in x/y, so the atomic write leaves no temporary file next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path("x/y")), {}), 1)
        << "no temporary file stays behind";
}

// The first block changes a value and is destroyed without write(), and the destructor writes it.
// The second block only reads, so the file that was replaced in between keeps its text.
TEST_F(IniTest, DestroyingAModifiedIniWritesIt) {
    const std::string file = files.write("a.ini", "[s]\r\nk=v\r\n");
    {
        TIni ini(file);
        ini.writeString("s", "k", "w");
    }
    EXPECT_EQ(stream::TestFolder::read(file), "[s]\r\nk=w\r\n\r\n");
    files.write("a.ini", "[s]\r\nk=untouched\r\n");
    { TIni ini(file); }
    EXPECT_EQ(stream::TestFolder::read(file), "[s]\r\nk=untouched\r\n") << "an unmodified ini is not written";
}

TEST_F(IniTest, AFailedWriteAtDestructionIsShown) {
    // "file" is an ordinary file, so the path "file/a.ini" cannot be created below it.
    const std::string blocker = files.write("file", "x");
    {
        TIni ini(blocker + "/a.ini");
        ini.writeString("s", "k", "v");
    }
    // The destructor's failed write shows up as exactly one box, with the error icon.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].icon, env::BoxIcon::Error);
}

// setTime gives the file the times 1 to 4, so each rewrite has a newer time than the one before
// it.
TEST_F(IniTest, AutoReloadFollowsTheFileUnlessSomethingIsPending) {
    const std::string file = files.write("a.ini", "[s]\r\nk=old\r\n");
    testing::Fixtures::setTime(file, 1);
    TIniOptions options;
    options.autoReload = true;
    TIni ini(file, options);
    files.write("a.ini", "[s]\r\nk=new\r\n");
    testing::Fixtures::setTime(file, 2);
    EXPECT_EQ(ini.readString("s", "k", "d"), "new");
    // From here on a change is pending, so the file written at time 3 is not reloaded and "mine"
    // survives.
    ini.writeString("s", "mine", "1");
    files.write("a.ini", "[s]\r\nk=newer\r\n");
    testing::Fixtures::setTime(file, 3);
    EXPECT_EQ(ini.readString("s", "mine", "d"), "1") << "the pending value is not thrown away";

    // This TIni reads the file as it stands at time 3 and does not follow the rewrite at time 4.
    TIni still(file);
    files.write("a.ini", "[s]\r\nk=newest\r\n");
    testing::Fixtures::setTime(file, 4);
    EXPECT_EQ(still.readString("s", "k", "d"), "newer") << "without auto reload";
}

// The injected clock starts at 1000. The first change at 1000 sets the age, and the second at 1005
// does not reset it. At 1010 (ten seconds) the read writes nothing. At 1011 the read first writes
// "newer" and clears modified.
TEST_F(IniTest, APendingModificationOlderThanTenSecondsIsWrittenBeforeARead) {
    const std::string file = files.write("a.ini", "[s]\r\nk=old\r\n");
    std::time_t now = 1000;
    TIniOptions options;
    options.clock = [&] { return now; };
    TIni ini(file, options);
    ini.writeString("s", "k", "new");
    now += 5;
    ini.writeString("s", "k", "newer");  // the first unwritten change counts
    now += 5;
    ini.readString("s", "k", "d");
    EXPECT_TRUE(ini.modified());
    EXPECT_EQ(stream::TestFolder::read(file), "[s]\r\nk=old\r\n");
    now += 1;
    EXPECT_EQ(ini.readString("s", "k", "d"), "newer");
    EXPECT_FALSE(ini.modified());
    EXPECT_EQ(stream::TestFolder::read(file), "[s]\r\nk=newer\r\n\r\n");
}

}  // namespace
}  // namespace nerq::sections
