/*
 * Checks toSchool, which renders a code string as CP1251 school transcription, in its Plain and
 * Rich modes with and without the tab flag. Each case gives one code and the expected text for
 * both modes. expectRenders runs the two modes with the same tab flag and compares them after u8
 * conversion, so a failure prints readable text labelled with the mode and the input code. One
 * test also checks that swapping byte 0xD6 for 0xD4 changes neither toIpa nor any toSchool output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "common/text/text_test_util.h"
#include "lang/transcription/code_renderers.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;
using text::testing::fromReadable;
using text::testing::u8;

// The code is a string_view so that a case can hold an embedded NUL, as the last bad-input case
// does with an explicit length of 1. The rich column is CP1251 like the plain one and is built
// with cp() too.
struct SchoolCase {
    std::string_view code;
    std::string plain;  // CP1251
    std::string rich;
};

// Both outputs go through u8 before comparing, so a mismatch shows as readable text rather than
// raw CP1251 bytes. The tab flag applies to both modes alike.
void expectRenders(const SchoolCase& c, bool tab) {
    EXPECT_EQ(u8(toSchool(c.code, SchoolMode::Plain, tab)), u8(c.plain)) << "plain: " << u8(c.code);
    EXPECT_EQ(u8(toSchool(c.code, SchoolMode::Rich, tab)), u8(c.rich)) << "rich: " << u8(c.code);
}

TEST(ToSchool, VowelsAndStress) {
    const SchoolCase cases[] = {
        {"'dO;m", cp("д\\acu ом"), cp("д\\acu ом")},
        {"`dO;m", cp("д\\dot ом"), cp("д\\dot ом")},
        {"\x91" "A$EeiOU", cp("\\acu аяэеиоу"), cp("\\acu аяэеиоу")},
        {"\xF6\xFE\xED\xEC", cp("ёюыы"), cp("ёюыы")},
        {"'9&", cp("\\acu {\\f3 9}{\\f3 ") + "\xC5}", cp("\\acu ъ{\\f3 ") + "\xC5}"},
        // The reduced vowels take no mark, and the next vowel does not inherit it.
        {"'pIA", cp("пиа"), cp("пиа")},
        {"'1\xD4" "A", cp("{\\f3 1}иа"), cp("{\\f3 1}ьа")},
        {"'\xA4r", cp("\\acu р"), cp("\\acu р")},
        {"I\xC2", cp("и"), cp("и{\\super e}")},
        {"\xD4", cp("и"), cp("ь")},
        {"\xFD" "A\xFD", cp("а"), cp("{\\super и}а{\\super и}")},
        {"\x99U\xD3", cp("у"), cp("{\\super и}у{\\super э}")},
    };
    // Every case here runs with the tab flag off; only the tie test turns it on.
    for (const SchoolCase& c : cases) expectRenders(c, false);
}

TEST(ToSchool, ConsonantsAndSoftness) {
    const SchoolCase cases[] = {
        {"bvgd7zklmnprstfx", cp("бвгджзклмнпрстфх"), cp("бвгджзклмнпрстфх")},
        {"\xDC\xE4S\xE3\xFC\xCF", cp("цч'шщ'лh"), cp("цч{\\super ь}шщ{\\super ь}лh")},
        {"j", "j", cp("й")},
        {"n\xFF", cp("н'"), cp("н{\\super ь}")},
        {"S\xFF:", cp("щ'"), cp("щ{\\super ь}")},
        {"S\xFF", cp("ш'"), cp("ш{\\super ь}")},
        {"\xE4\xFF", cp("ч'"), cp("ч{\\super ь}")},
        {"\xE9", cp("ч'"), cp("{\\super т}{\\super ь}ч{\\super ь}")},
        {"\xFB", cp("ц"), cp("{\\super т}ц")},
        {"\xC8\xCC", cp("мн"), cp("{\\f3 ") + "\xAA" + cp("}м{\\f3 ") + "\xAA" + cp("}н")},
        {"\x4C\x9A", cp("лс"), cp("{\\f3 §}л{\\f3 §}с")},
        {"\xD5", cp("въ"), cp("{\\f3 §}в")},
        {"t\xBEl", cp("тл"), cp("т{\\f3 —}л")},
        {"d\x97z", cp("дз"), cp("д{\\f3 —}з")},
        {"n\xAB\xFF\xBB", cp("н{\\super (}'{\\super )}"), cp("н{\\super (ь)}")},
        {"\xAB\x99\xBB" "U\xAB\xFD", cp("у"), cp("{\\super (ы)}у{\\super (и)}")},
    };
    for (const SchoolCase& c : cases) expectRenders(c, false);
}

TEST(ToSchool, LengthUnderlinesInPlainAndDoublesInRich) {
    const SchoolCase cases[] = {
        {"n:", cp("\\upl н"), cp("нн")},
        {"n\xFF:", cp("\\upl н'"), cp("н{\\super ь}н{\\super ь}")},
        {"n(:)", cp("\\dul н"), cp("(н)н")},
        {"'A:", cp("\\acu \\upl а"), cp("\\acu аа")},
        {"9:", cp("\\upl {\\f3 9}"), cp("ъъ")},
        // ц is long by a superscript с, and plain text shows nothing.
        {"\xDC:", cp("ц"), cp("ц{\\super с}")},
        {"\xFB:", cp("ц"), cp("{\\super т}ц{\\super с}")},
    };
    for (const SchoolCase& c : cases) expectRenders(c, false);
}

TEST(ToSchool, SignsCopiesAndUnknownBytes) {
    // Among these, two identical readings joined by " / " collapse to one, with or without
    // brackets, and the signs "()-;" render as nothing in both modes.
    const SchoolCase cases[] = {
        {"1\x85H\x86 ", cp("{\\f3 1}{\\f0 ...}|{\\f3 †} "), cp("{\\f3 1}{\\f0 ...}|{\\f3 †} ")},
        {"[a / b]{}", cp("[? / б]{}"), cp("[? / б]{}")},
        {"()-;", "", ""},
        {"@1n", cp("@1н"), cp("@1н")},
        // The letters of a control word are not codes.
        {"\\cb19 n", cp("\\cb19 н"), cp("\\cb19 н")},
        {"#0\xBB\xE2", "????", "????"},
        {"dO;m / dO;m", cp("дом"), cp("дом")},
        {"[dO;m / dO;m]", cp("[дом]"), cp("[дом]")},
    };
    for (const SchoolCase& c : cases) expectRenders(c, false);
}

TEST(ToSchool, TabFlagTiesTwoLettersInRichForm) {
    const SchoolCase cases[] = {
        {"d\x97z", cp("дз"), cp("{\\ta дз}")},
        {"d\x97" "7\xFF", cp("дж'"), cp("{\\ta дж}{\\super ь}")},
        // A tie with no letter on one side, or one inside a glyph group, stays as it is.
        {"\x97z", cp("з"), cp("—з")},
        {"d\x97", cp("д"), cp("д—")},
        {"t\xBEl", cp("тл"), cp("т{\\f3 —}л")},
    };
    // With tab true, the rich form of d\x97z becomes {\ta дз} where it was д{\f3 —}з without the
    // flag, while the plain form stays дз.
    for (const SchoolCase& c : cases) expectRenders(c, true);
}

// 0xD6, the ə of an ending after the stress, is ə only in Unicode IPA: the phonetic font and the
// school transcription write it exactly as 0xD4.
TEST(EndingSchwa, PhoneticFontAndSchoolWriteItAsTheReducedFrontVowel) {
    // fromReadable turns the <XX> notation into raw bytes, so the codes can name 0xD6 and 0xD4
    // directly; the last code already mixes both in two readings.
    const std::string codes[] = {
        fromReadable("'kU;xn<FF><D6>m<FF>I"),
        fromReadable("'stA;tU1<D6>m<FF>I"),
        fromReadable("'v<FF>i;<FD>d<FF><D6><FB>9"),
        fromReadable("'1<D6>A"),
        fromReadable("<D6>:"),
        fromReadable("'kU;xn<FF><D6>m<FF>I / <91>kU;xn<FF><D4>m<FF>I"),
    };
    for (const std::string& code : codes) {
        std::string asFrontI(code);
        // Every 0xD6 becomes 0xD4, so the two strings differ only in that byte and equal output
        // shows the renderers treat them alike.
        std::replace(asFrontI.begin(), asFrontI.end(), '\xD6', '\xD4');
        for (const bool plain : {true, false}) EXPECT_EQ(toIpa(code, plain), toIpa(asFrontI, plain)) << u8(code);
        for (const SchoolMode mode : {SchoolMode::Plain, SchoolMode::Rich})
            for (const bool tab : {false, true})
                EXPECT_EQ(toSchool(code, mode, tab), toSchool(asFrontI, mode, tab)) << u8(code);
    }
}

TEST(ToSchool, BadInputStaysInBounds) {
    // Truncated or stray codes still render to bounded output: a lone length mark or stress sign
    // yields nothing, a trailing backslash is copied, and a lone NUL byte becomes ?.
    const SchoolCase cases[] = {
        {":", "", ""},
        {"(:)", "", ""},
        {"\\", "\\", "\\"},
        {"n\\", cp("н\\"), cp("н\\")},
        {"\xAB", "?", "?"},
        {"\xAB\xFF", cp("{\\super (}'{\\super )}"), cp("{\\super (ь)}")},
        {"S", cp("ш"), cp("ш")},
        {"@", "@", "@"},
        {"'", "", ""},
        {std::string_view("\0", 1), "?", "?"},
    };
    for (const SchoolCase& c : cases) expectRenders(c, false);
}

}  // namespace
}  // namespace nerq::transcription
