/*
 * Tests RichScanner in each scanning form through a short notation of its tokens. scanChecked is
 * the core: it scans an exact-size copy and checks that tokens are adjacent, non-empty and inside
 * the text, and that each name lies within its token. scan joins the described tokens with blanks
 * for comparison with the tables of input and expected tokens. The last two tests feed truncated
 * and random text through every form in kEveryForm and rely only on scanChecked's checks.
 */
#include "common/text/rich_scanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace nerq::text {
namespace {

using Name = RichScanOptions::Name;
using Parameter = RichScanOptions::Parameter;

// One token in a short form: T[text], W[name]=parameter and "_" when delimited, S[symbol],
// H[value], "{", "}", and "\" for a lone backslash.
std::string describe(const RichToken& t) {
    switch (t.kind) {
        case RichTokenKind::Text: return "T[" + std::string(t.name) + "]";
        case RichTokenKind::ControlWord:
            return "W[" + std::string(t.name) + "]" +
                   (t.hasParameter ? "=" + std::to_string(t.parameter) : "") +
                   (t.delimited ? "_" : "");
        case RichTokenKind::ControlSymbol: return "S[" + std::string(t.name) + "]";
        case RichTokenKind::HexByte: return "H[" + std::to_string(t.parameter) + "]";
        case RichTokenKind::GroupOpen: return "{";
        case RichTokenKind::GroupClose: return "}";
        case RichTokenKind::LoneBackslash: return "\\";
    }
    // Reached only for a kind the switch does not list.
    return "?";
}

// Scans a copy of exactly the text's size, so that a read past its end is a fault the sanitizers
// see, and checks that the tokens lie inside the text and cover it without gap or overlap.
// Returns the tokens described.
std::vector<std::string> scanChecked(std::string_view text, const RichScanOptions& options) {
    const std::vector<char> exact(text.begin(), text.end());
    const std::string_view copy(exact.data(), exact.size());
    std::vector<std::string> tokens;
    RichScanner scanner(copy, options);
    // Each token must start where the previous one ended, beginning at 0.
    std::size_t expected = 0;
    while (const std::optional<RichToken> token = scanner.next()) {
        EXPECT_EQ(token->position, expected) << "in \"" << text << '"';
        EXPECT_GT(token->length, 0u);
        EXPECT_LE(token->end(), copy.size());
        // The name must point into the token's own bytes of the copy.
        EXPECT_GE(token->name.data(), copy.data() + token->position);
        EXPECT_LE(token->name.data() + token->name.size(), copy.data() + token->end());
        expected = token->end();
        tokens.push_back(describe(*token));
    }
    // Together with the adjacency check, this shows the tokens cover the whole text without a gap.
    EXPECT_EQ(expected, text.size()) << "in \"" << text << '"';
    return tokens;
}

std::string scan(std::string_view text, const RichScanOptions& options = {}) {
    std::string out;
    for (const std::string& token : scanChecked(text, options)) {
        if (!out.empty()) out += ' ';
        out += token;
    }
    return out;
}

struct Case {
    const char* text;
    const char* tokens;
};

// Uses the default options: letter names, signed parameters, a blank as delimiter, and hex bytes
// and groups on.
TEST(RichScanner, ReadsTheStandardForm) {
    const Case cases[] = {
        {"\\b fett", "W[b]_ T[fett]"},
        {"\\b0 x", "W[b]=0_ T[x]"},
        {"\\f-1 x", "W[f]=-1_ T[x]"},
        {"\\f- x", "W[f] T[- x]"},         // a sign without digits is no parameter
        {"\\par  x", "W[par]_ T[ x]"},     // the delimiting blank is eaten once
        {"\\par\\line", "W[par] W[line]"},
        {"\\cchs204x", "W[cchs]=204 T[x]"},
        {"\\B2,x", "W[B]=2 T[,x]"},
        {"\\ab1cd", "W[ab]=1 T[cd]"},      // letters after the parameter are text again
        {"\\'e9x", "H[233] T[x]"},
        {"\\'E9", "H[233]"},
        {"\\'zz", "S['] T[zz]"},           // bad hex: an escaped apostrophe and text
        {"\\'e", "S['] T[e]"},
        {"\\'", "S[']"},
        {"\\\\ \\{\\}", "S[\\] T[ ] S[{] S[}]"},
        {"\\~\\-\\_", "S[~] S[-] S[_]"},
        {"{a{b}c}", "{ T[a] { T[b] } T[c] }"},
        {"}}{", "} } {"},                  // braces come as they stand; nesting is the reader's
        {"x\\", "T[x] \\"},
        {"\\", "\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(scan(c.text), c.tokens) << "in \"" << c.text << '"';
}

TEST(RichScanner, HugeParametersSaturate) {
    RichScanner scanner("\\f99999999999999999999999 x");
    const std::optional<RichToken> token = scanner.next();
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->delimited);
    // The value stops growing at the ceiling, but the digit that crosses it is still appended:
    // nine nines give 999,999,999, and the tenth gives 9,999,999,999.
    EXPECT_GE(token->parameter, 1'000'000'000);
    EXPECT_LT(token->parameter, 10'000'000'000);
}

// Each case uses one reader's form; under codeString, for example, "\ab1-c,x" keeps digits and
// hyphens in the name, and the comma is the delimiter.
TEST(RichScanner, OptionsStateEachReadersForm) {
    const RichScanOptions viewer = kViewerRichText;
    const RichScanOptions codeString{.name = Name::WordBytes, .delimiters = " ,",
                                     .otherBytesAreSymbols = false, .hexBytes = false,
                                     .groups = false};
    const RichScanOptions escapedBlanks{.name = Name::WordBytes, .symbols = "0=~",
                                        .otherBytesAreSymbols = false, .hexBytes = false};
    const RichScanOptions keyLevel{.name = Name::LowerLetters, .parameter = Parameter::Digits,
                                   .trailingWordBytes = true, .anyDelimiter = true,
                                   .symbols = "\\_", .otherBytesAreSymbols = false};
    const RichScanOptions keyPrimary{.name = Name::LowerLetters, .parameter = Parameter::Digits,
                                     .delimiters = " \\", .otherBytesAreSymbols = false};
    const struct {
        const RichScanOptions& options;
        Case c;
    } cases[] = {
        {viewer, {"\\c-3-4 x", "W[c]=34_ T[x]"}},
        {viewer, {"\\'e9", "S['] T[e9]"}},
        {codeString, {"\\ab1-c,x", "W[ab1-c]_ T[x]"}},
        {codeString, {"\\,x", "W[]_ T[x]"}},
        {codeString, {"\\\\", "W[] \\"}},
        {codeString, {"{x}", "T[{x}]"}},
        {escapedBlanks, {"\\012", "S[0] T[12]"}},
        {escapedBlanks, {"\\f3 x", "W[f3]_ T[x]"}},
        {keyLevel, {"\\acu\xC0x", "W[acu]_ T[x]"}},
        {keyLevel, {"\\cchs204ab x", "W[cchs]=204_ T[x]"}},
        {keyLevel, {"\\_x", "S[_] T[x]"}},
        {keyPrimary, {"\\\\x", "W[]_ T[x]"}},
        {keyPrimary, {"\\acu\\gra x", "W[acu]_ T[gra x]"}},
    };
    for (const auto& [options, c] : cases)
        EXPECT_EQ(scan(c.text, options), c.tokens) << "in \"" << c.text << '"';
}

TEST(RichScanner, StartsAtAGivenPosition) {
    // Starting at 2 skips "ab"; the token "\c " is three bytes long, so the scanner stands at 5
    // afterwards.
    RichScanner scanner("ab\\c d", {}, 2);
    const std::optional<RichToken> token = scanner.next();
    ASSERT_TRUE(token);
    EXPECT_EQ(describe(*token), "W[c]_");
    EXPECT_EQ(token->position, 2u);
    EXPECT_EQ(scanner.position(), 5u);
}

// Default, viewer, word-byte names without groups, and lower-case names with trailing bytes and
// any delimiter.
const RichScanOptions kEveryForm[] = {
    {},
    kViewerRichText,
    {.name = Name::WordBytes, .delimiters = " ,", .otherBytesAreSymbols = false, .groups = false},
    {.name = Name::LowerLetters, .parameter = Parameter::Digits, .trailingWordBytes = true,
     .anyDelimiter = true, .symbols = "\\_", .otherBytesAreSymbols = false},
};

TEST(RichScanner, TruncatedInputAtEveryPosition) {
    // Mixes every token kind and ends in a cut hex byte; each prefix, from empty to whole, is
    // scanned in each form.
    const std::string text = "{\\cchs204 a\\'e9\\f-12 \\\\\\acu\xC0{\\v x}\\'4";
    for (const RichScanOptions& options : kEveryForm) {
        for (std::size_t size = 0; size <= text.size(); ++size)
            scanChecked(text.substr(0, size), options);
    }
}

TEST(RichScanner, RandomBytesNeverLeadPastTheEnd) {
    // The backslash appears three times so it is drawn more often, and the fixed seed makes a
    // failure repeatable.
    const std::string alphabet = "\\\\\\{}' -,0189afAZ_~\xC0\x03";
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> length(0, 24), pick(0, alphabet.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 24 bytes.
        std::string text(length(random), ' ');
        for (char& c : text) c = alphabet[pick(random)];
        for (const RichScanOptions& options : kEveryForm) scanChecked(text, options);
    }
}

}  // namespace
}  // namespace nerq::text
