/*
 * Tests the code-page conversions. A suite parameterised over both pages checks that all 256 bytes
 * round-trip through code points and through UTF-8, that no code point is shared and that ASCII
 * maps to itself. Further cases pin single letters, undefined bytes, replacement of missing
 * characters, ill-formed UTF-8 and the mixed decoding of toDisplayUtf8.
 */
#include "common/text/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace nerq::text {
namespace {

std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += char(b);
    return s;
}

class BothCodePages : public ::testing::TestWithParam<CodePage> {};

TEST_P(BothCodePages, EveryByteRoundTripsThroughItsCodePoint) {
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = toUnicode(static_cast<unsigned char>(b), GetParam());
        EXPECT_EQ(fromUnicode(cp, GetParam()), b) << "byte " << b;
    }
}

TEST_P(BothCodePages, EveryByteRoundTripsThroughUtf8) {
    const std::string bytes = allBytes();
    const std::string utf8 = toUtf8(bytes, GetParam());
    // Passes only if toUtf8 emits no ill-formed sequence and fromUtf8 finds every code point
    // again, so that no byte turns into the replacement.
    EXPECT_EQ(fromUtf8(utf8, GetParam()), bytes);
}

// fromUnicode returns the first byte whose code point matches, so a shared code point would break
// the round trip of the later byte. All 32640 pairs are checked, stopping at the first failure.
TEST_P(BothCodePages, NoTwoBytesShareACodePoint) {
    for (int a = 0; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b)
            ASSERT_NE(toUnicode(static_cast<unsigned char>(a), GetParam()),
                      toUnicode(static_cast<unsigned char>(b), GetParam()))
                << a << " " << b;
}

TEST_P(BothCodePages, AsciiIsItself) {
    for (int b = 0; b < 128; ++b) EXPECT_EQ(toUnicode(static_cast<unsigned char>(b), GetParam()), char32_t(b));
}

INSTANTIATE_TEST_SUITE_P(CodePages, BothCodePages,
                         ::testing::Values(CodePage::Cyrillic1251, CodePage::Western1252));

TEST(Cyrillic1251, LettersAndYo) {
    EXPECT_EQ(toUnicode(0xC0, CodePage::Cyrillic1251), U'А');
    EXPECT_EQ(toUnicode(0xDF, CodePage::Cyrillic1251), U'Я');
    EXPECT_EQ(toUnicode(0xE0, CodePage::Cyrillic1251), U'а');
    EXPECT_EQ(toUnicode(0xFF, CodePage::Cyrillic1251), U'я');
    EXPECT_EQ(toUnicode(0xA8, CodePage::Cyrillic1251), U'Ё');
    EXPECT_EQ(toUnicode(0xB8, CodePage::Cyrillic1251), U'ё');
    EXPECT_EQ(fromUnicode(U'Ё', CodePage::Cyrillic1251), 0xA8);
    EXPECT_EQ(fromUnicode(U'ё', CodePage::Cyrillic1251), 0xB8);
    EXPECT_EQ(fromUtf8("ёлка Ёж", CodePage::Cyrillic1251), "\xB8\xEB\xEA\xE0 \xA8\xE6");
    EXPECT_EQ(toUtf8("\xB8\xA8", CodePage::Cyrillic1251), "ёЁ");
}

TEST(Cyrillic1251, PunctuationOfTheUpperHalf) {
    EXPECT_EQ(toUnicode(0xAB, CodePage::Cyrillic1251), U'«');
    EXPECT_EQ(toUnicode(0xB9, CodePage::Cyrillic1251), U'№');
    EXPECT_EQ(toUnicode(0x96, CodePage::Cyrillic1251), U'–');
    EXPECT_EQ(toUnicode(0x88, CodePage::Cyrillic1251), U'€');
    EXPECT_EQ(toUnicode(0x98, CodePage::Cyrillic1251), char32_t(0x98));  // undefined: its C1 control
}

TEST(Western1252, GermanLettersAndTheSpecialPairs) {
    EXPECT_EQ(fromUtf8("Äöüß", CodePage::Western1252), "\xC4\xF6\xFC\xDF");
    EXPECT_EQ(toUnicode(0x8A, CodePage::Western1252), U'Š');
    EXPECT_EQ(toUnicode(0x9A, CodePage::Western1252), U'š');
    EXPECT_EQ(toUnicode(0x8C, CodePage::Western1252), U'Œ');
    EXPECT_EQ(toUnicode(0x9C, CodePage::Western1252), U'œ');
    EXPECT_EQ(toUnicode(0x8E, CodePage::Western1252), U'Ž');
    EXPECT_EQ(toUnicode(0x9E, CodePage::Western1252), U'ž');
    EXPECT_EQ(toUnicode(0x9F, CodePage::Western1252), U'Ÿ');
    EXPECT_EQ(toUnicode(0xFF, CodePage::Western1252), U'ÿ');
    EXPECT_EQ(toUnicode(0x80, CodePage::Western1252), U'€');
    EXPECT_EQ(toUnicode(0x81, CodePage::Western1252), char32_t(0x81));  // undefined: its C1 control
}

TEST(FromUtf8, CharactersTheCodePageLacksBecomeTheReplacement) {
    EXPECT_EQ(fromUtf8("a→b", CodePage::Cyrillic1251), "a?b");
    EXPECT_EQ(fromUtf8("дом", CodePage::Western1252, '#'), "###");
    // Ü is missing from CP1251, so it falls back to the default replacement '?'.
    EXPECT_EQ(fromUtf8("Ü", CodePage::Cyrillic1251), "?");
}

TEST(FromUtf8, IllFormedSequencesBecomeOneReplacementPerByte) {
    EXPECT_EQ(fromUtf8("a\xC3", CodePage::Western1252), "a?");          // cut short
    // 0xC0 is not accepted as a lead and 0xAF alone is a stray continuation byte, so each gives
    // one '?'.
    EXPECT_EQ(fromUtf8("\xC0\xAF", CodePage::Western1252), "??");       // overlong
    // ED A0 80 decodes to U+D800, a surrogate. decodeUtf8 then moves one byte at a time, so all
    // three bytes become '?'.
    EXPECT_EQ(fromUtf8("\xED\xA0\x80", CodePage::Western1252), "???");  // surrogate
    // F4 90 80 80 decodes to U+110000, above the limit.
    EXPECT_EQ(fromUtf8("\xF4\x90\x80\x80", CodePage::Western1252), "????");  // beyond U+10FFFF
}

TEST(Utf8SequenceLength, OnlyWellFormedMultiByteSequencesCount) {
    // A single ASCII byte counts as no multi-byte sequence, hence 0.
    EXPECT_EQ(utf8SequenceLength("a", 0), 0u);
    EXPECT_EQ(utf8SequenceLength("ä", 0), 2u);
    EXPECT_EQ(utf8SequenceLength("€", 0), 3u);
    EXPECT_EQ(utf8SequenceLength("😀", 0), 4u);
    EXPECT_EQ(utf8SequenceLength("\xE2\x82", 0), 0u);
    EXPECT_EQ(utf8SequenceLength("\xE0\x80\x80", 0), 0u);
}

TEST(ToDisplayUtf8, PassesUtf8ThroughAndDecodesStrayBytes) {
    // A German message in CP1252 around a UTF-8 file path.
    const std::string mixed = std::string("Datei nicht gefunden: \xFC") + "/home/jörg/Übung.txt";
    // 0xFC is followed by '/', not a continuation byte, so it is decoded through CP1252 as ü,
    // while the UTF-8 of jörg and Übung passes unchanged.
    EXPECT_EQ(toDisplayUtf8(mixed, CodePage::Western1252), "Datei nicht gefunden: ü/home/jörg/Übung.txt");
    // CP1251 text next to UTF-8.
    EXPECT_EQ(toDisplayUtf8("\xE4\xEE\xEC \xC3\xB6", CodePage::Cyrillic1251), "дом ö");
    EXPECT_EQ(toDisplayUtf8("", CodePage::Cyrillic1251), "");
    EXPECT_EQ(toDisplayUtf8("\xE2\x82", CodePage::Western1252), "â‚");  // a cut sequence is decoded bytewise
}

TEST(De, GivesCp1252Bytes) { EXPECT_EQ(de("Übung für Anfänger"), "\xDC" "bung f\xFC" "r Anf\xE4nger"); }

}  // namespace
}  // namespace nerq::text
