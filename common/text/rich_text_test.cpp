/*
 * Checks the plain-text and exported rich-text conversions and the code page 1250 fold, one
 * behaviour per test. Cyrillic cases are written in UTF-8 and go through cp() on the way in and
 * u8() on the way out, so inputs and failures stay readable. The Central European cases call the
 * converters directly with raw bytes, because those bytes are meant in code page 1250, not CP1251.
 */
#include "common/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;
using testing::u8;

std::string plain(const char* rich, PlainTextOptions options = {}) { return u8(richToPlainText(cp(rich), options)); }
std::string exported(const char* rich) { return u8(richToExportedRichText(cp(rich))); }

TEST(RichToPlainText, CyrillicGroup) {
    EXPECT_EQ(plain("{\\cchs204 дом}"), "дом");
    EXPECT_EQ(plain("{\\cchs204 дом}", {.keepCharset = true}), "\\cchs204 дом");
}

TEST(RichToPlainText, EscapedCharacters) {
    EXPECT_EQ(plain("a\\+b\\-c\\.d"), "abcd");
    EXPECT_EQ(plain("a\\0b\\=c\\~d"), "a b c d");
    EXPECT_EQ(plain("a\\_b"), "a-b");
    EXPECT_EQ(plain("\\\\ \\{x\\} \\: \\/"), "\\ {x} : /");
    EXPECT_EQ(plain("{a}{}b"), "ab");
    EXPECT_EQ(plain("x\\"), "x");  // a lone backslash at the end gives nothing
}

TEST(RichToPlainText, ControlWordsAreDropped) {
    // Each control word swallows one blank, so of the two blanks after \b0 only one reaches the
    // output.
    EXPECT_EQ(plain("\\b fett\\b0  normal"), "fett normal");
    EXPECT_EQ(plain("{\\se{\\m Macro('x')}}Text"), "Macro('x')Text");
    EXPECT_EQ(plain("\\f-1 x"), "x");
    EXPECT_EQ(plain("\\line\r\n"), "\r\n");
    EXPECT_EQ(plain("фит\\acu а"), "фита");
}

TEST(RichToPlainText, ColourOnRequest) {
    EXPECT_EQ(plain("\\c3 rot\\c0 x"), "rotx");
    // With keepColour, \c3 is written back with its number and blank, while \c0 gives only \c
    // because its number is not above zero.
    EXPECT_EQ(plain("\\c3 rot\\c0 x", {.keepColour = true}), "\\c3 rot\\cx");
    EXPECT_EQ(plain("\\cf8 x", {.keepColour = true}), "x");  // only \c itself
}

TEST(RichToPlainText, CentralEuropeanFolding) {
    // After \cchs238 the bytes 8A, E8, B5 and A3 fold to S, c, m and L, while F7 and FF have no
    // base letter and stay; \cchs0 ends the folding, so the last E8 stays.
    const std::string rich = std::string("a\\cchs238 \x8A\xE8\xB5\xF7\xA3\xFF") + "\\cchs0 \xE8";
    EXPECT_EQ(richToPlainText(rich), "aScm\xF7L\xFF\xE8");
    EXPECT_EQ(richToPlainText(rich, {.keepCharset = true}), "a\\cchs238 \x8A\xE8\xB5\xF7\xA3\xFF\\cchs0 \xE8");
    EXPECT_EQ(richToPlainText("\\cchs238 \\\xE9"), "e");  // an escaped byte is folded too
}

TEST(RichToPlainText, HyphensInAControlWordAreIgnored) {
    EXPECT_EQ(richToPlainText("\\cchs-238 \xE8"), "c");
}

TEST(FoldCentralEuropean, LettersWithDiacritics) {
    EXPECT_EQ(foldCentralEuropean('\xC8'), 'C');  // Č
    EXPECT_EQ(foldCentralEuropean('\xB3'), 'l');  // ł
    EXPECT_EQ(foldCentralEuropean('\xB5'), 'm');  // µ
    EXPECT_EQ(foldCentralEuropean('\x9F'), 'z');  // ź
    EXPECT_EQ(foldCentralEuropean('\xDF'), '\xDF');  // ß stays
    EXPECT_EQ(foldCentralEuropean('\xD7'), '\xD7');  // × stays
    EXPECT_EQ(foldCentralEuropean('\x80'), '\x80');
    EXPECT_EQ(foldCentralEuropean('z'), 'z');
}

TEST(RichToExportedRichText, CyrillicGroup) {
    EXPECT_EQ(exported("{\\cchs204 дом}"), "\\f10 дом");
}

TEST(RichToExportedRichText, CharacterSetsBecomeFonts) {
    EXPECT_EQ(exported("\\cchs238 x"), "\\f15 x");
    EXPECT_EQ(exported("\\cchs162 x"), "\\f16 x");
    EXPECT_EQ(exported("\\cchs0 x"), "\\f0 x");
    // A character set without a font keeps the backslash but drops the name, number and blank, so
    // the backslash runs into the next text.
    EXPECT_EQ(exported("\\cchs100 x"), "\\x");  // only the backslash is left
    // No blank ended the control word, so none is added after \f10.
    EXPECT_EQ(exported("\\cchs204x"), "\\f10x");
}

TEST(RichToExportedRichText, EscapesAndControlWords) {
    EXPECT_EQ(exported("a\\+b\\,c\\.d"), "abcd");
    EXPECT_EQ(exported("a\\0b\\=c"), "a\\~b\\~c");
    EXPECT_EQ(exported("a\\:b"), "a, b");
    EXPECT_EQ(exported("a\\softline b"), "ab");
    EXPECT_EQ(exported("\\b fett\\b0  x"), "\\b fett\\b0  x");
    EXPECT_EQ(exported("\\~\\-\\\\\\_"), "\\~\\-\\\\\\_");
    EXPECT_EQ(exported("фит\\acu а"), "фит\\acu а");
    EXPECT_EQ(exported("{a}x\\"), "ax\\");
}

}  // namespace
}  // namespace nerq::text
