#include "common/text/key_reader.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;

// The first primary value of a key is its collation byte: dictionary index files and section
// buckets are chosen by it.
TEST(PrimaryReader, FirstValueIsTheCollationByte) {
    struct Case {
        std::string key;
        int charset;
        int expected;
    } const cases[] = {
        {cp("\\acu ёлка"), kCyrillicCharset, 0xC5},  // Е: mark skipped, ё folded
        {cp("(1)дом"), kCyrillicCharset, 0xC4},      // Д: group skipped
        {cp("\\cchs204 дом"), kWesternCharset, 0xC4},
        {cp("дом"), kWesternCharset, 'A'},  // д is ä in Western text
        {de("Émile"), kWesternCharset, 'E'},
        {de("ßa"), kWesternCharset, 'S'},
        {"-x", kWesternCharset, 'X'},
        {"\r", kCyrillicCharset, 0},
    };
    for (const auto& c : cases) {
        PrimaryReader reader(c.key, c.charset);
        EXPECT_EQ(reader.next(), c.expected) << testing::u8(c.key);
    }
}

TEST(PrimaryReader, SharpSGivesTwoValuesOnlyInWesternText) {
    const std::string sharpS = de("ß");
    PrimaryReader western(sharpS, kWesternCharset);
    EXPECT_EQ(western.next(), 'S');
    EXPECT_EQ(western.next(), 'S');
    EXPECT_EQ(western.next(), 0);
    PrimaryReader cyrillic("\xDF", kCyrillicCharset);  // Я
    EXPECT_EQ(cyrillic.next(), 0xDF);
    EXPECT_EQ(cyrillic.next(), 0);
}

TEST(LevelReader, MarksGiveAControlWordValueAndTheirRank) {
    LevelSwitches marks;
    marks.ignoreMarks = false;
    marks.graveAsAcute = false;
    const std::string key = cp("\\gra а\\xyz ");
    LevelReader reader(key, kCyrillicCharset, marks);
    EXPECT_EQ(reader.next(), LevelReader::kControlWord);
    EXPECT_EQ(reader.next(), 3);
    EXPECT_EQ(reader.next(), 0xC0);
    EXPECT_EQ(reader.next(), LevelReader::kControlWord);
    EXPECT_EQ(reader.next(), 9);
    EXPECT_EQ(reader.next(), 0);
}

}  // namespace
}  // namespace nerq::text
