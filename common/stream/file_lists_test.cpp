/*
 * Tests the three file-bound lists. Files are written into a TestFolder and given fixed
 * modification times, so packed times are predictable. Reloads follow only time changes, never
 * content changes. Derived classes show the parse and loadFile hooks, and one test checks the
 * before-reload callback and the guard against a nested refresh.
 */
#include "common/stream/file_lists.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/stream/test_folder.h"

namespace nerq::stream {
namespace {

using Lines = std::vector<std::string>;

class FileListTest : public ::testing::Test {
protected:
    // Packed times have two-second steps: the two moments differ by more.
    const std::time_t earlier = localTime(2021, 3, 1, 10, 0, 0);
    // Ten seconds is five packed two-second steps, so the two times pack to different values.
    const std::time_t later = earlier + 10;
    TestFolder folder;

    std::string writeAt(std::string_view name, std::string_view bytes, std::time_t time) {
        const std::string file = folder.write(name, bytes);
        setModificationTime(file, time);
        return file;
    }
};

TEST_F(FileListTest, StringListMTReloadsWhenTheTimeDiffers) {
    const std::string file = writeAt("list", "a\r\nb\r\n", earlier);
    TStringListMT list;
    list.load(file);
    EXPECT_EQ(list.lines(), (Lines{"a", "b"}));
    EXPECT_EQ(list.fileName(), file);
    EXPECT_EQ(list.fileTime(), packDosTime(earlier));
    EXPECT_FALSE(list.refresh());

    // The content changes but the packed time does not, so refresh ignores the new content.
    writeAt("list", "c\r\n", earlier);  // same time: not seen
    EXPECT_FALSE(list.refresh());
    EXPECT_EQ(list.lines(), (Lines{"a", "b"}));

    setModificationTime(file, later);
    EXPECT_TRUE(list.refresh());
    EXPECT_EQ(list.lines(), (Lines{"c"}));

    std::remove(file.c_str());  // a deleted file differs too, and has no lines
    EXPECT_TRUE(list.refresh());
    EXPECT_TRUE(list.lines().empty());
    EXPECT_EQ(list.fileTime(), kNoFileTime);
}

// Keeps "key=value" lines in a map instead of the lines.
class KeyValueList : public TStringListMT {
public:
    // Filled by parse(); lines_ stays empty in this class.
    std::map<std::string, std::string> values;

protected:
    void clear() override {
        TStringListMT::clear();
        values.clear();
    }
    // Lines without "=" are skipped, and a later equal key overwrites the earlier one.
    void parse(TFStream& in) override {
        while (!in.eof()) {
            const std::string line = in.readLine();
            const auto equals = line.find('=');
            if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
};

TEST_F(FileListTest, StringListMTParsesThroughTheDerivedClass) {
    const std::string file = writeAt("pairs", "a=1\r\nb=2\r\n", earlier);
    KeyValueList list;
    list.load(file);
    EXPECT_TRUE(list.lines().empty());
    EXPECT_EQ(list.values, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    writeAt("pairs", "c=3\r\n", later);
    EXPECT_TRUE(list.refresh());
    EXPECT_EQ(list.values, (std::map<std::string, std::string>{{"c", "3"}}));
}

TEST_F(FileListTest, StringListKFollowsItsFileButSurvivesItsAbsence) {
    // The last line has no line end and is still read as "b".
    const std::string file = writeAt("list", "a\r\nb", earlier);
    TStringListK list(file);
    EXPECT_TRUE(list.refresh());
    EXPECT_EQ(list.lines(), (Lines{"a", "b"}));
    EXPECT_EQ(list.fileTime(), packDosTime(earlier));
    EXPECT_FALSE(list.refresh());

    std::remove(file.c_str());
    EXPECT_FALSE(list.refresh());
    EXPECT_EQ(list.lines(), (Lines{"a", "b"}));

    // An existing empty file replaces the kept lines with none.
    writeAt("list", "", later);
    EXPECT_TRUE(list.refresh());
    EXPECT_TRUE(list.lines().empty());

    // A file dated after 2043 has a negative packed time and is still read.
    writeAt("list", "future", localTime(2050, 1, 1, 12, 0, 0));
    EXPECT_TRUE(list.refresh());
    EXPECT_EQ(list.lines(), (Lines{"future"}));
}

TEST_F(FileListTest, StringListKValuesAndOrder) {
    // TStringListK splits each line at its first "=" only.
    const std::string file = writeAt("list", "b=x=y\r\na=1\r\nno value\r\nB=2\r\n", earlier);
    TStringListK values(file, true);
    EXPECT_TRUE(values.refresh());
    EXPECT_EQ(values.lines(), (Lines{"x=y", "1", "", "2"}));

    TStringListK sorted(file);
    // Only the first letter is compared, ignoring case, so "b=x=y" and "B=2" compare equal. The
    // stable sort keeps them in file order.
    sorted.setOrder([](const std::string& a, const std::string& b) {
        return std::tolower(static_cast<unsigned char>(a[0])) < std::tolower(static_cast<unsigned char>(b[0]));
    });
    EXPECT_TRUE(sorted.refresh());
    EXPECT_EQ(sorted.lines(), (Lines{"a=1", "b=x=y", "B=2", "no value"}));
}

struct Number {
    int value;
};

// One number per line.
class NumberList : public TSortedObjectListMT<Number> {
public:
    // The comparer returns a difference: negative, zero or positive.
    NumberList() : TSortedObjectListMT([](const Number& a, const Number& b) { return a.value - b.value; }) {}
    std::vector<int> values() const {
        std::vector<int> result;
        for (const Number* number : *this) result.push_back(number->value);
        return result;
    }

protected:
    // Each line is parsed with std::stoi and added to the sorted list, so the file's 3, 1, 2 come
    // out as 1, 2, 3.
    void loadFile(const std::string& name) override {
        TFStream in(TFStream::kMaxBufferSize, name);
        if (!in.openRead()) return;
        while (!in.eof()) add(std::make_unique<Number>(Number{std::stoi(in.readLine())}));
    }
};

TEST_F(FileListTest, SortedObjectListMTReloadsAfterItsCallback) {
    const std::string file = writeAt("numbers", "3\r\n1\r\n2\r\n", earlier);
    NumberList list;
    list.load(file);
    EXPECT_EQ(list.values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.fileTime(), packDosTime(earlier));

    std::vector<std::vector<int>> seenBeforeReload;
    std::vector<bool> nestedAnswers;
    // The callback sees the old values. Its nested refresh returns false because refreshing_ is
    // set during the outer call.
    list.setBeforeReload([&] {
        seenBeforeReload.push_back(list.values());
        nestedAnswers.push_back(list.refresh());
    });
    // The time is unchanged, so the callback does not run.
    EXPECT_FALSE(list.refresh());

    writeAt("numbers", "5\r\n4\r\n", later);
    EXPECT_TRUE(list.refresh());
    EXPECT_EQ(list.values(), (std::vector<int>{4, 5}));
    EXPECT_EQ(seenBeforeReload, (std::vector<std::vector<int>>{{1, 2, 3}}));
    EXPECT_EQ(nestedAnswers, (std::vector<bool>{false}));

    std::remove(file.c_str());
    // A removed file returns false before the callback and keeps the list.
    EXPECT_FALSE(list.refresh());
    EXPECT_EQ(list.values(), (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace nerq::stream
