#include <gtest/gtest.h>

#include <string_view>

#include "lang/transcription/code_renderers.h"

namespace nerq::transcription {
namespace {

struct IpaCase {
    std::string_view code;
    std::string_view plain;
    std::string_view rich;
};

TEST(ToIpa, StressSitsOnTheCharacterBeforeTheHalfLengthSign) {
    const IpaCase cases[] = {
        {"'dO;m", "d\\acu Om", "d{\\cs470 \\acu O}m"},
        {"`dO;m", "d\\dot Om", "d{\\cs470 \\dot O}m"},
        {"\x91" "dO;m", "d\\acu Om", "d{\\cs470 \\acu O}m"},
        // Under the acute the dotless i and the narrow ы glyph; not under the dot.
        {"'di;", "d\\acu \xE2", "d{\\cs470 \\acu \xE2}"},
        {"'b\xEC;", "b\\acu \xED", "b{\\cs470 \\acu \xED}"},
        {"`di;", "d\\dot i", "d{\\cs470 \\dot i}"},
        // Without a pending stress the rich form still groups the half-long vowel.
        {"dO;m", "dOm", "d{\\cs470 O}m"},
        // The stress waits for the next half-length sign and is used up by it.
        {"'p&dA;l;", "p&d\\acu Al", "p&d{\\cs470 \\acu A}{\\cs470 l}"},
    };
    for (const IpaCase& c : cases) {
        EXPECT_EQ(toIpa(c.code, true), c.plain) << c.code;
        EXPECT_EQ(toIpa(c.code, false), c.rich) << c.code;
    }
}

TEST(ToIpa, ByteRules) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"I\xD2", "I"},
        {"\x4C\x9A\xC8\xCB\xCC\xCD\xCE", "lsmlnr\xFC"},
        {"\xD4\xD5\xE9\xFB", "Iv9\xE4\xDC"},
        {"\xDC:\xDC", "\xDC\xDC"},
        {"n:", "n:"},
        {"a\x97\x99\xA4\xBE\xBF\xC2\xD3\xFD" "b", "ab"},
        {"\xAB\x99\xBB" "A\xAB\xFD\xBB", "A"},
        {"n\xAB\xFF\xBB", "n\xAB\xFF\xBB"},
        {"\xAB\x99" "A", "\xAB" "A"},
        {"t\xA3S H\x86 {@1}", "t\xA3S H\x86 {@1}"},
        // Plain bytes around the rewritten ones, up to the last byte, keep their places.
        {"bA\xD5Ot\xDC:A\xFFI\xD2" "k\x9A", "bAv9Ot\xDC" "A\xFFIks"},
        // A control word is copied whole, its blank or comma with it.
        {"\\cb19 dO", "\\cb19 dO"},
        {"\\cb19,I\xD2", "\\cb19,I"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(toIpa(code, true), expected) << code;
}

TEST(ToIpa, IdenticalReadingsRenderOnce) {
    EXPECT_EQ(toIpa("'dO;m / \x91" "dO;m", true), "d\\acu Om");
    EXPECT_EQ(toIpa("['dO;m / 'dO;m]", false), "[d{\\cs470 \\acu O}m]");
    EXPECT_EQ(toIpa("'dO;m / 'd\xFFO;m", true), "d\\acu Om / d\xFF\\acu Om");
}

TEST(ToIpa, BadInputStaysInBounds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {";", ""},
        {"';", ""},
        {"\\", "\\"},
        {"A\\", "A\\"},
        {"\xAB", "\xAB"},
        {"\xAB\x99", "\xAB"},
        {"I", "I"},
        {"\xDC", "\xDC"},
        {"{\\cs470 ", "{\\cs470 "},
        {std::string_view("\0\xFF", 2), std::string_view("\0\xFF", 2)},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(toIpa(code, true), expected) << code;
        EXPECT_EQ(toIpa(code, false), expected) << code;
    }
}

}  // namespace
}  // namespace nerq::transcription
