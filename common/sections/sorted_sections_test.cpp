/*
 * Tests a reader that loads a sectioned key=value text file and answers lookups by section and
 * key, plus a registry that keeps one such reader per file. The fixture writes UTF-8 text to a
 * fixture file and opens a reader on it. testing::cp and testing::u8 convert names and values
 * between UTF-8 and the reader's code page. RecordedMessages collects every message the reader
 * reports, so tests can check their texts and count. The cases cover the line format, case rules
 * in lookups, repeated sections, the OnlySectNams switch, unreadable files, raised errors and
 * reloading by file time.
 */
#include "common/sections/sorted_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "common/sections/sections_test_util.h"
#include "common/sections/sorted_sections_registry.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

using Names = std::vector<std::string>;

class SortedSectionsTest : public ::testing::Test {
protected:
    testing::Fixtures files;
    testing::RecordedMessages messages;

    // The default name means every load in one test rewrites the same aux.dat unless a name is
    // passed. Tests that need two readers side by side pass distinct names.
    std::unique_ptr<TIniDataSortedSections> load(std::string_view utf8, std::string_view name = "aux.dat") {
        auto reader = std::make_unique<TIniDataSortedSections>();
        reader->open(files.write(name, utf8));
        return reader;
    }
    // Collects the names in index order. The tests below show this order is sorted, with an
    // accepted repeat placed right after its first occurrence.
    static Names namesOf(const TIniDataSortedSections& reader) {
        Names names;
        for (int i = 0; i < reader.sectionCount(); ++i) names.push_back(reader.sectionName(i));
        return names;
    }
};

// One lookup: what labels a failure, file is the UTF-8 file text, and value is the expected UTF-8
// result.
struct LookupCase {
    const char* what;
    const char* file;
    const char* section;
    const char* key;
    const char* value;
};

TEST_F(SortedSectionsTest, ReadsTheTextFormat) {
    // Lookups ignore case in section and key, and the first of several equal keys wins. A line
    // starting with TAB appends to the previous value. A value ending in a backslash gets a
    // paragraph mark in its place.
    const LookupCase cases[] = {
        {"Key is found as KEY", "[Sect]\r\nKey=Value\r\n", "SECT", "KEY", "Value"},
        {"a repeated key keeps the first", "[s]\r\nKey=1\r\nKEY=2\r\nkey=3\r\n", "s", "key", "1"},
        {"text after ] is passed over", "[s] x=1\r\nk=v\r\n", "s", "k", "v"},
        {"CR alone ends a line", "[s]\rk=v\rl=w", "s", "l", "w"},
        {"the value runs to the line end", "[s]\r\nk=a=b \r\n", "s", "k", "a=b "},
        {"TAB continues the value", "[s]\r\nk=a\r\n\tb\r\n\tc\r\nl=x\r\n", "s", "k", "abc"},
        {"a backslash value end is a paragraph", "[s]\r\nk=a\\\r\n\tb\\\r\n", "s", "k", "a\\par b\\par "},
        {"comments and empty lines are passed over", "[s]\r\n;k=c\r\n\r\n\r\nk=v\r\n", "s", "k", "v"},
        {"a comment is not continued", "[s]\r\n;c\r\n\tk=v\r\n", "s", "k", "v"},
        {"keys are cut to 40 bytes", "[s]\r\nabcdefghijabcdefghijabcdefghijabcdefghijXYZ=v\r\n", "s",
         "abcdefghijabcdefghijabcdefghijabcdefghij", "v"},
        {"a header ends the section", "[a]\r\nk=1\r\n[b]\r\nk=2\r\n", "b", "k", "2"},
        {"Cyrillic names", "[Иван]\r\nА=Ваня\r\n", "Иван", "А", "Ваня"},
    };
    // Each case reloads aux.dat, so no case sees the previous file.
    for (const auto& c : cases) {
        const auto reader = load(c.file);
        // Section and key go to the reader's code page and the value comes back as UTF-8, so the
        // Cyrillic case compares UTF-8 text.
        EXPECT_EQ(testing::u8(reader->valueString(testing::cp(c.section), testing::cp(c.key))), c.value)
            << c.what;
    }
}

TEST_F(SortedSectionsTest, ValueCopiesTheValueOrTheDefault) {
    const auto reader = load("[s]\r\nk=abcdef\r\nflag\r\n");
    char dest[8] = "xxxxxxx";
    // The return is the full length of the found value (6 for "abcdef"). Only size - 1 bytes plus
    // the zero are copied, so size 3 gives "ab".
    EXPECT_EQ(reader->value("s", "k", 3, dest, "d"), 6);
    EXPECT_STREQ(dest, "ab");
    EXPECT_EQ(reader->value("s", "k", 8, nullptr, "d"), 6) << "without dest only the length";
    // A line without "=" still defines the key, so the default is not used.
    EXPECT_EQ(reader->value("s", "flag", 8, dest, "dflt"), 0) << "a line without = has an empty value";
    EXPECT_STREQ(dest, "");
    // A missing key or section copies the default, and the return is its length, 4 for "dflt".
    EXPECT_EQ(reader->value("s", "none", 8, dest, "dflt"), 4);
    EXPECT_STREQ(dest, "dflt");
    EXPECT_EQ(reader->value("t", "k", 8, dest, "dflt"), 4);
    std::strcpy(dest, "keep");
    // With size 0 nothing is written, yet the value's length is still returned.
    EXPECT_EQ(reader->value("s", "k", 0, dest, "d"), 6);
    EXPECT_STREQ(dest, "keep") << "no room, not even for the zero";
}

TEST_F(SortedSectionsTest, TheLinearFormComparesSectionNamesExactly) {
    const auto reader = load("[Abc]\r\nk=v\r\n");
    // The linear form needs the section name's exact case, but key lookup still ignores case ("K"
    // finds k).
    EXPECT_EQ(reader->valueStringLinear("Abc", "K"), "v");
    EXPECT_EQ(reader->valueStringLinear("abc", "k"), "");
    EXPECT_EQ(reader->valueString("abc", "k"), "v");
}

TEST_F(SortedSectionsTest, IgnoresRepeatedSectionsAndReportsTheFirstOnly) {
    // [S] repeats [s] because section names compare without case. Its k=2 is dropped along with
    // the later repeats [T] and the second [s].
    const auto reader = load("[s]\r\nk=1\r\n[S]\r\nk=2\r\n[t]\r\n[T]\r\n[s]\r\nk=3\r\n");
    EXPECT_EQ(namesOf(*reader), (Names{"s", "t"}));
    EXPECT_EQ(reader->valueString("s", "k"), "1");
    // Only the first repetition is reported, with the name as written in the file ("S").
    EXPECT_EQ(messages.texts(), (Names{"Duplikatsektion bei\r" + reader->fileName() + "\rS"}));
    files.write("aux.dat", "[a]\r\n[a]\r\n");
    // A new time makes refresh see a change, so the rewritten file is reloaded. Its repeated [a]
    // adds no further message.
    testing::Fixtures::setTime(reader->fileName(), 7);
    EXPECT_TRUE(reader->refresh());
    EXPECT_EQ(messages.texts().size(), 1u) << "later repetitions stay silent";
}

TEST_F(SortedSectionsTest, ADollarDCommentAcceptsARepeatedSection) {
    // The ";$D" line inside the repeated [S] accepts it, so [S] is kept after [s]. The third block
    // carries only ";$d", so it is dropped and reported.
    const auto reader = load("[s]\r\nk=1\r\n[b]\r\n[S]\r\nk=2\r\n;$D\r\n[s]\r\n;$d\r\n");
    EXPECT_EQ(namesOf(*reader), (Names{"b", "s", "S"})) << "the repetition follows the first";
    EXPECT_EQ(reader->valueString("s", "k"), "1");
    EXPECT_EQ(messages.texts().size(), 1u) << "only the second repetition lacked $D";
}

TEST_F(SortedSectionsTest, OnlySectNamsKeepsTheNamesOfTheRest) {
    // With OnlySectNams=1 in a first section "[-]", later sections keep only their names. The
    // "[-]" section keeps its own keys.
    const auto reader = load("[-]\r\nOnlySectNams=1\r\n[b]\r\nk=v\r\n[a]\r\n");
    EXPECT_TRUE(reader->onlySectionNames());
    EXPECT_EQ(namesOf(*reader), (Names{"-", "a", "b"}));
    EXPECT_EQ(reader->valueString("b", "k"), "");
    EXPECT_EQ(reader->valueString("-", "onlysectnams"), "1");

    // An empty value does not switch the mode on, and neither does a "[-]" section that is not
    // first.
    EXPECT_FALSE(load("[-]\r\nOnlySectNams=\r\n[b]\r\nk=v\r\n", "empty.dat")->onlySectionNames());
    EXPECT_FALSE(load("[a]\r\n[-]\r\nOnlySectNams=1\r\n[b]\r\nk=v\r\n", "later.dat")->onlySectionNames());
}

TEST_F(SortedSectionsTest, ShowsTheMessagesOfUnreadableFiles) {
    TIniDataSortedSections reader;
    const std::string missing = files.path("none.dat");
    reader.open(missing);
    EXPECT_EQ(reader.fileTime(), stream::kNoFileTime);
    EXPECT_EQ(reader.sectionCount(), 0);
    // A file whose first line is not a header is rejected whole and gives two messages.
    const auto wrong = load(";[s]\r\nk=v\r\n", "wrong.dat");
    EXPECT_EQ(wrong->sectionCount(), 0);
    EXPECT_EQ(messages.texts(), (Names{"readfile: " + missing + " not found",
                                       "wrong file format of \r" + wrong->fileName() + "\rChecking skipped.",
                                       "Korrigieren sie bitte den Anfang der\r" + wrong->fileName()}));
    EXPECT_EQ(messages.messages()[0].caption, "???");
}

TEST_F(SortedSectionsTest, RaisesForAnOpenHeaderAndAnOversizedValue) {
    TIniDataSortedSections reader;
    try {
        // A header line without "]" raises NerqError. Sections read before it stay and the file
        // time is kept.
        reader.open(files.write("open.dat", "[a]\r\nk=v\r\n[b\r\nk=w\r\n"));
        ADD_FAILURE() << "no error";
    } catch (const NerqError& error) {
        EXPECT_EQ(error.what(), text::de("Sektionsnamenszeile ohne schließende eckige Klammer ]"));
    }
    EXPECT_EQ(reader.valueString("a", "k"), "v") << "what was read before stays";
    EXPECT_NE(reader.fileTime(), stream::kNoFileTime);

    // A 32766-byte value overflows the section buffer and raises. The 32765-byte value loaded
    // below still fits.
    const std::string big = files.write("big.dat", "[a]\r\nk=" + std::string(32766, 'x') + "\r\n");
    try {
        TIniDataSortedSections().open(big);
        ADD_FAILURE() << "no error";
    } catch (const NerqError& error) {
        EXPECT_EQ(error.what(), "\rsectBuffer overflow" + big);
    }
    EXPECT_EQ(load("[a]\r\nk=" + std::string(32765, 'x') + "\r\n", "fits.dat")->valueString("a", "k").size(),
              32765u);
}

TEST_F(SortedSectionsTest, RefreshReloadsOnlyAnExistingChangedFile) {
    const auto reader = load("[s]\r\nk=old\r\n");
    const std::string file = reader->fileName();
    // The time set here differs from the one recorded at load, so the first refresh reloads and
    // the second finds nothing new.
    testing::Fixtures::setTime(file, 1);
    EXPECT_TRUE(reader->refresh()) << "the time differs from the one at the load";
    EXPECT_FALSE(reader->refresh());
    files.write("aux.dat", "[s]\r\nk=new\r\n");
    testing::Fixtures::setTime(file, 2);
    EXPECT_TRUE(reader->refresh());
    EXPECT_EQ(reader->valueString("s", "k"), "new");
    // After deletion, refresh reports no reload and the sections read last stay.
    std::remove(file.c_str());
    EXPECT_FALSE(reader->refresh());
    EXPECT_EQ(reader->valueString("s", "k"), "new") << "a vanished file keeps the sections";
}

TEST_F(SortedSectionsTest, TheRegistryKeepsOneReaderPerFile) {
    TSortedSectionsRegistry registry;
    const std::string a = files.write("a.dat", "[Abc]\r\nk=1\r\n");
    const std::string b = files.write("b.dat", "[x]\r\nk=2\r\n");
    // With true, "abc" finds [Abc]. With false, the section name must match exactly.
    EXPECT_EQ(registry.lookup(a, "abc", "K", true), "1");
    EXPECT_EQ(registry.lookup(a, "abc", "K", false), "");
    EXPECT_EQ(registry.lookup(a, "Abc", "K", false), "1");
    EXPECT_EQ(registry.lookup(b, "x", "k", true), "2");
    // Both calls return the same reader object for the same file.
    EXPECT_EQ(&registry.reader(a), &registry.reader(a));
    const std::string missing = files.path("none.dat");
    // Two lookups in a missing file give a single message, because its reader is made and loaded
    // once.
    EXPECT_EQ(registry.lookup(missing, "x", "k", true), "");
    EXPECT_EQ(registry.lookup(missing, "x", "k", true), "");
    EXPECT_EQ(messages.texts().size(), 1u) << "the reader is made and loaded once";

    testing::Fixtures::setTime(a, 1);
    testing::Fixtures::setTime(b, 1);
    // Registry refresh reports true when any reader reloaded. Both files got new times here, so
    // the second call finds nothing.
    EXPECT_TRUE(registry.refresh());
    EXPECT_FALSE(registry.refresh());
    files.write("b.dat", "[x]\r\nk=3\r\n");
    testing::Fixtures::setTime(b, 2);
    EXPECT_TRUE(registry.refresh());
    EXPECT_EQ(registry.lookup(b, "x", "k", true), "3");
}

}  // namespace
}  // namespace nerq::sections
