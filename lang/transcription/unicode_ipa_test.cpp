/*
 * Checks codeToUnicodeIpa against pairs of code string and expected UTF-8 IPA, grouped by kind of
 * sign. The groups cover stress, length, affricates, syllabic and fronting signs, separators,
 * dropped rich text and input that ends mid-code. The last test checks the symbol table itself:
 * each code is non-empty and listed once, and each IPA string decodes without a replacement
 * character.
 */
#include "lang/transcription/unicode_ipa.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::transcription {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

// Each failure streams the code, so the failing case is named.
void expectRenders(std::span<const Case> cases) {
    for (const auto& [code, expected] : cases) EXPECT_EQ(codeToUnicodeIpa(code), expected) << code;
}

TEST(CodeToUnicodeIpa, StressLengthAndSoftness) {
    // Literals such as "\x91" "dO;m" are split because a hex escape would otherwise take the
    // following hex letter d into its value.
    const Case cases[] = {
        {"'dO;m", "ˈdoˑm"},
        {"`dO;m", "ˌdoˑm"},
        {"\x91" "dO;m", "ˈdoˑm"},
        {"n\xFF" "A", "nʲa"},
        {"n:", "nː"},
        {"n(:)", "n(ː)"},
        {"n\xAB\xFF\xBB", "n⁽ʲ⁾"},
        {"9&I\xED\xEC", "əɐɪɨɨ"},
        {"\xD4I\xD2?", "ɪɪɪ"},
        {"\xFC" "l\xFF", "ɫlʲ"},
    };
    expectRenders(cases);
}

// The я or а of an ending after the stress, after a soft consonant or й, is ə; 0xD4 stays ɪ.
TEST(CodeToUnicodeIpa, EndingSchwaAfterTheStress) {
    const Case cases[] = {
        {"'kU;xn\xFF\xD6m\xFFI", "ˈkuˑxnʲəmʲɪ"},
        {"'stA;tU1\xD6m\xFFI", "ˈstaˑtujəmʲɪ"},
        {"'pA;\xFDm\xFF\xD4t\xFF", "ˈpa̟ˑmʲɪtʲ"},
    };
    expectRenders(cases);
}

TEST(CodeToUnicodeIpa, AffricatesHushingSoundsAndVoicelessSonorants) {
    // The longest match wins, so "7\xFF" is read as one code before 7 alone; d, tie, 7, 0xFF gives
    // d͡ʑ and not d͡ʐʲ.
    const Case cases[] = {
        {"\xDC\xE4", "t͡st͡ɕ"},
        {"d\x97z", "d͡z"},
        {"d\x97" "7\xFF", "d͡ʑ"},
        {"t\xA3S", "t͡ʂ"},
        {"S\xFF:", "ɕː"},
        {"S7\xE3\xC6", "ʂʐɕːʑː"},
        {"\xE9\xFB", "t͡ɕːt͡sː"},
        {"\xC8\xCB\xCC\xCD\xCE", "m̥l̥n̥r̥ɫ̥"},
        {"t\xBEl d\xBFn", "tˡl dⁿn"},
        {"\xCFjJ1", "ɣjjj"},
    };
    expectRenders(cases);
}

TEST(CodeToUnicodeIpa, SyllabicFrontingAndRaisedSigns) {
    const Case cases[] = {
        {"'\xA4r", "ˈr̩"},
        {"\xA4l\xFF", "l̩ʲ"},
        // A syllabic mark with no symbol straight after it has nothing to sit under.
        {"\xA4 l", " l"},
        {"\xA4", ""},
        // A sign before a vowel marks it; a sign after it marks it before its length sign.
        {"t\xFF\xFD" "A", "tʲa̟"},
        {"'mA;\xFDt\xFF", "ˈma̟ˑtʲ"},
        {"\xFD" "A\xFD", "a̟"},
        {"j\xFD" "e", "je̟"},
        {"1\x99U", "ju̟"},
        {"\xFDt", "t"},
        {"\xAB\xFD\xBB" "A", "a"},
        {"I\xC2 \xED\xD3", "ɪᵉ ɨᵉ"},
    };
    expectRenders(cases);
}

TEST(CodeToUnicodeIpa, SeparatorsReadingsAndDroppedRichText) {
    // In "dO / dO" the second reading equals the first, so it is dropped with its separator;
    // inside brackets the brackets stay.
    const Case cases[] = {
        {"dO\x86 dO H dO\x85", "do do | do…"},
        {"@1dO@0 \\cb19 m{\\cs470 O}", "do mo"},
        {"dO / dO", "do"},
        {"[dO / dO]", "[do]"},
        {"dO / d\xFFO", "do / dʲo"},
        {"\xD5-%\xA7", "və"},
    };
    expectRenders(cases);
}

TEST(CodeToUnicodeIpa, BadInputStaysInBounds) {
    // A trailing backslash or @ must stop at the end of the string. The bytes #, a and 0xE2 start
    // no code, so each gives ?. The NUL case names its length, because a string_view built from a
    // C string would stop before it.
    const Case cases[] = {
        {"\\", ""},
        {"@", ""},
        {";:", "ˑː"},
        {"\xAB", "⁽"},
        {"#a\xE2", "???"},
        {std::string_view("\0", 1), "?"},
    };
    expectRenders(cases);
}

TEST(UnicodeIpaSymbols, EachCodeOnceAndEveryIpaWellFormed) {
    std::set<std::string_view> codes;
    for (const IpaSymbol& symbol : unicodeIpaSymbols()) {
        EXPECT_FALSE(symbol.code.empty());
        EXPECT_TRUE(codes.insert(symbol.code).second) << "code listed twice: " << symbol.description;
        // The loop has no step of its own: decodeUtf8 moves pos forward, and U+FFFD marks bytes
        // that are not well-formed UTF-8.
        for (std::size_t pos = 0; pos < symbol.ipa.size();) {
            EXPECT_NE(text::decodeUtf8(symbol.ipa, pos), U'\uFFFD') << symbol.description;
        }
    }
}

}  // namespace
}  // namespace nerq::transcription
