/*
 * Checks the 1-based letter and word functions on CP1251 text, written in UTF-8 through cp() and
 * read back through u8(). The cases cover which bytes count as letters, start positions at 0 and
 * past the end, blanks that end control words versus real separators, and hyphens in word
 * splitting. They also cover the bit per word of capitalPattern and the case changes after a
 * leading mark.
 */
#include "common/text/words.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;
using testing::u8;

TEST(FirstLetter, CyrillicAndTheNotationLetters) {
    EXPECT_EQ(firstLetter(cp("12 дом")), 4u);
    EXPECT_EQ(firstLetter(cp("12 дом"), 5), 5u);
    // firstLetter does not skip control words; it passes over a, c and u, which are not letter
    // bytes, and finds ё at 6.
    EXPECT_EQ(firstLetter(cp("\\acu ёж")), 6u);
    EXPECT_EQ(firstLetter(cp(" Ёж")), 2u);
    EXPECT_EQ(firstLetter("x'y"), 2u);
    EXPECT_EQ(firstLetter("- #"), 3u);
    EXPECT_EQ(firstLetter("abj"), 3u);
    EXPECT_EQ(firstLetter("Av"), 2u);
    EXPECT_EQ(firstLetter("abc"), 0u);
    EXPECT_EQ(firstLetter(""), 0u);
}

TEST(FirstLetter, AnyStartPosition) {
    EXPECT_EQ(firstLetter(cp("дом"), 0), 1u);
    EXPECT_EQ(firstLetter(cp("дом"), 3), 3u);
    EXPECT_EQ(firstLetter(cp("дом"), 4), 0u);
    EXPECT_EQ(firstLetter(cp("дом"), 100), 0u);
}

TEST(LastLetter, CyrillicApostropheAndJ) {
    EXPECT_EQ(lastLetter(cp("дом 12")), 3u);
    EXPECT_EQ(lastLetter(cp("кон'")), 4u);
    EXPECT_EQ(lastLetter("x j."), 3u);
    EXPECT_EQ(lastLetter("# v"), 0u);  // no '#' or 'v' backwards
    EXPECT_EQ(lastLetter(cp("дом кот"), 4), 3u);
    EXPECT_EQ(lastLetter(cp("дом"), 100), 3u);
    EXPECT_EQ(lastLetter(cp("дом"), 0), 0u);
    EXPECT_EQ(lastLetter(""), 0u);
}

TEST(IsWordSeparator, BlankThatEndsAControlWord) {
    // The backslash is at 4 and the blank after \acu at 8, so that blank ends the control word.
    EXPECT_FALSE(isWordSeparator(cp("фит\\acu а"), 8));
    EXPECT_FALSE(isWordSeparator(cp("\\cchs204 дом"), 9));
    EXPECT_FALSE(isWordSeparator("\\f-1 x", 5));
    EXPECT_TRUE(isWordSeparator(cp("дом кот"), 4));
    // Only the first of the two blanks ends \acu; scanning back from the second one hits a blank,
    // not a backslash.
    EXPECT_TRUE(isWordSeparator(cp("дом\\acu  кот"), 9));
    EXPECT_TRUE(isWordSeparator("\\12 x", 4));  // no letter before the backslash
    EXPECT_TRUE(isWordSeparator("ab x", 3));   // no backslash
    EXPECT_TRUE(isWordSeparator(" x", 1));
}

TEST(IsWordSeparator, OnlyBlanksInRange) {
    EXPECT_FALSE(isWordSeparator("ab", 1));
    EXPECT_FALSE(isWordSeparator("a ", 0));
    EXPECT_FALSE(isWordSeparator("a ", 3));
    EXPECT_FALSE(isWordSeparator("", 1));
}

TEST(WordCount, BlanksSeparate) {
    EXPECT_EQ(wordCount(""), 0u);
    EXPECT_EQ(wordCount("   "), 0u);
    EXPECT_EQ(wordCount(cp("  дом   кот ")), 2u);
    EXPECT_EQ(wordCount(cp("до\\acu м ко\\acu т")), 2u);
    EXPECT_EQ(wordCount(cp("\\acu ёж")), 1u);
    // The first blank separates; the blank after \cchs204 belongs to the control word, which joins
    // ёж.
    EXPECT_EQ(wordCount(cp("я \\cchs204 ёж")), 2u);
}

TEST(WordCount, Hyphens) {
    EXPECT_EQ(wordCount(cp("-ся")), 1u);
    EXPECT_EQ(wordCount("-"), 0u);
    EXPECT_EQ(wordCount(cp("кто-то там")), 2u);
    EXPECT_EQ(wordCount(cp("кто-то там"), true), 3u);
    // The leading hyphen is skipped, the double hyphen counts once, and the trailing one makes no
    // empty word.
    EXPECT_EQ(wordCount(cp("-кто--то-"), true), 2u);
}

TEST(NthWord, CutsOutOneWord) {
    const std::string s = cp("я \\acu ёлка  кот");
    EXPECT_EQ(u8(nthWord(s, 1)), "я");
    EXPECT_EQ(u8(nthWord(s, 2)), "\\acu ёлка");
    EXPECT_EQ(u8(nthWord(s, 3)), "кот");
    EXPECT_EQ(nthWord(s, 4), "");
    EXPECT_EQ(nthWord(s, 0), "");
    EXPECT_EQ(u8(nthWord(cp("-ся мыть"), 1)), "ся");
    EXPECT_EQ(u8(nthWord(cp("кто-то там"), 1)), "кто-то");
    EXPECT_EQ(u8(nthWord(cp("кто-то там"), 2, true)), "то");
}

TEST(CapitalPattern, BitIForWordI) {
    EXPECT_EQ(capitalPattern(cp("Иван Петрович сидоров")), 0b110u);
    // Word 2 is \acu Анна; its control word is passed over, so А sets bit 2.
    EXPECT_EQ(capitalPattern(cp("мой \\acu Анна")), 0b100u);
    EXPECT_EQ(capitalPattern("x Yes"), 0b100u);
    EXPECT_EQ(capitalPattern(cp("Ёж")), 0b10u);
    EXPECT_EQ(capitalPattern(""), 0u);
    // Of the ten words only words 1 to 8 are split, which gives bits 1 to 8, 0x1FE.
    EXPECT_EQ(capitalPattern("A B C D E F G H I J"), 0x1FEu);  // only the first 8 words
}

TEST(LowerFirstLetter, AfterAMarkOrTheFirstByte) {
    std::string s = cp("Дом");
    lowerFirstLetter(s);
    EXPECT_EQ(u8(s), "дом");
    s = cp("\\acu Анна");
    lowerFirstLetter(s);
    EXPECT_EQ(u8(s), "\\acu анна");
    s = cp("Ёж");
    lowerFirstLetter(s);
    EXPECT_EQ(u8(s), "ёж");
    s = "Dom";  // only a Cyrillic capital at position 1
    lowerFirstLetter(s);
    EXPECT_EQ(s, "Dom");
    // This is too short to have a letter at position 6, and a backslash is no Cyrillic capital, so
    // nothing changes.
    s = "\\acu";
    lowerFirstLetter(s);
    EXPECT_EQ(s, "\\acu");
    s = "";
    lowerFirstLetter(s);
    EXPECT_EQ(s, "");
}

TEST(UpperFirstLetter, TheFirstLetterFound) {
    std::string s = cp("дом");
    upperFirstLetter(s);
    EXPECT_EQ(u8(s), "Дом");
    s = cp("12 ёж");
    upperFirstLetter(s);
    EXPECT_EQ(u8(s), "12 Ёж");
    s = cp("\\acu анна");
    upperFirstLetter(s);
    EXPECT_EQ(u8(s), "\\acu Анна");
    s = "abc";
    upperFirstLetter(s);
    EXPECT_EQ(s, "abc");
    s = "";
    upperFirstLetter(s);
    EXPECT_EQ(s, "");
}

}  // namespace
}  // namespace nerq::text
