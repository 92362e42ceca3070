/*
 * Checks the case maps. For each of the 256 bytes, the expected byte is recomputed from the range
 * rule and its paired exceptions. Whole strings, the empty string and the two Yo rewrites are
 * compared with literals.
 */
#include "common/text/case_map.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;

// at and byte convert between an int 0..255 and char in both directions, so expected values can be
// plain ints whatever the signedness of char.
char at(int b) { return static_cast<char>(b); }
int byte(char c) { return static_cast<unsigned char>(c); }

TEST(CyrUpper, EveryByteFollowsTheRangeRule) {
    for (int b = 0; b < 256; ++b) {
        int expected = b;
        if ((b >= 'a' && b <= 'z') || b >= 0xE0) expected = b - 0x20;
        if (b == 0xB8) expected = 0xA8;
        EXPECT_EQ(byte(cyrUpper(at(b))), expected) << "byte " << b;
    }
}

TEST(CyrLower, EveryByteFollowsTheRangeRule) {
    for (int b = 0; b < 256; ++b) {
        int expected = b;
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) expected = b + 0x20;
        if (b == 0xA8) expected = 0xB8;
        EXPECT_EQ(byte(cyrLower(at(b))), expected) << "byte " << b;
    }
}

TEST(CyrCase, YoAndItsCapital) {
    EXPECT_EQ(cyrUpper(cp("ё")), cp("Ё"));
    EXPECT_EQ(cyrLower(cp("Ё")), cp("ё"));
}

TEST(CyrCase, WholeStrings) {
    EXPECT_EQ(cyrUpper(cp("ёлка, Дом и tree 1")), cp("ЁЛКА, ДОМ И TREE 1"));
    EXPECT_EQ(cyrLower(cp("ЁЛКА, Дом и TREE 1")), cp("ёлка, дом и tree 1"));
    // The case maps are byte-wise, so the ASCII letters of a backslash mark are upper-cased too.
    EXPECT_EQ(cyrUpper(cp("фит\\acu а")), cp("ФИТ\\ACU А"));
    EXPECT_EQ(cyrUpper(""), "");
}

TEST(CyrUpperFoldYo, YoBecomesCapitalYe) {
    // Both ё and Ё come out as Е, while ж is upper-cased as usual.
    EXPECT_EQ(cyrUpperFoldYo(cp("ёж Ёлка еда")), cp("ЕЖ ЕЛКА ЕДА"));
}

TEST(CyrYoAsZhe, OnlyYoChanges) {
    EXPECT_EQ(cyrYoAsZhe(cp("ёЁеЕжЖa")), cp("жЖеЕжЖa"));
    // Raw bytes 0xB8, 0xA8 become 0xE6, 0xC6, independent of how the literals are written.
    EXPECT_EQ(cyrYoAsZhe("\xB8\xA8"), "\xE6\xC6");
}

TEST(WestUpper, EveryByteFollowsTheRangeRule) {
    for (int b = 0; b < 256; ++b) {
        int expected = b;
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE)) expected = b - 0x20;
        if (b == 0x9A) expected = 0x8A;
        if (b == 0x9C) expected = 0x8C;
        if (b == 0x9E) expected = 0x8E;
        if (b == 0xFF) expected = 0x9F;
        EXPECT_EQ(byte(westUpper(at(b))), expected) << "byte " << b;
    }
}

TEST(WestLower, EveryByteFollowsTheRangeRule) {
    for (int b = 0; b < 256; ++b) {
        int expected = b;
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE)) expected = b + 0x20;
        if (b == 0x8A) expected = 0x9A;
        if (b == 0x8C) expected = 0x9C;
        if (b == 0x8E) expected = 0x9E;
        if (b == 0x9F) expected = 0xFF;
        EXPECT_EQ(byte(westLower(at(b))), expected) << "byte " << b;
    }
}

TEST(WestCase, SpecialLetters) {
    EXPECT_EQ(byte(westUpper(at(0xFF))), 0x9F);  // ÿ → Ÿ
    EXPECT_EQ(byte(westLower(at(0x9F))), 0xFF);
    // 0xDF lies outside both ranges and has no paired byte, so each direction returns it
    // unchanged.
    EXPECT_EQ(byte(westUpper(at(0xDF))), 0xDF);  // ß has no capital
    EXPECT_EQ(byte(westLower(at(0xDF))), 0xDF);
    EXPECT_EQ(westUpper(de("Größe šœž")), de("GRÖßE ŠŒŽ"));
    EXPECT_EQ(westLower(de("ÄRGER ŠŒŽŸ")), de("ärger šœžÿ"));
}

}  // namespace
}  // namespace nerq::text
