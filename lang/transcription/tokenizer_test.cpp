/*
 * Checks the tokenizer on fixed cases written in UTF-8 and converted with cp, then on random
 * mixtures of pieces and on all 256 byte values. The last two only assert that no token is empty
 * and that two separator tokens never stand side by side.
 */
#include "lang/transcription/tokenizer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "common/text/text_test_util.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using testing::readable;
using text::testing::cp;

// A word token from UTF-8 text, converted to the tokenizer's byte encoding; s below keeps its
// bytes as given, so callers convert non-ASCII separators themselves, as with s(cp("«")).
Token w(std::string_view utf8) { return {true, cp(utf8)}; }
Token s(std::string_view text) { return {false, std::string(text)}; }
// The token that "..." becomes; it counts as a word, so separators before and after it are not
// merged.
const Token kEllipsis{true, "\x85"};

struct TokenCase {
    const char* text;  // UTF-8
    std::vector<Token> expected;
};

TEST(Tokenizer, WordsSeparatorsAndMarks) {
    // In "да...." the first three dots make the ellipsis and the fourth is a separator of its own.
    // A bare "\\acu" with nothing after it is not taken as a stress mark. "abc 345" is one
    // separator because those Latin letters and digits are not word bytes.
    const TokenCase cases[] = {
        {"дом", {w("дом")}},
        {"фит\\acu а", {w("фит\x19" "а")}},
        {"\\gra ё\\dot ж", {w("\x1A" "ё\x1C" "ж")}},
        {"по-русски", {w("по"), s("-"), w("русски")}},
        {"да, нет.", {w("да"), s(", "), w("нет"), s(".")}},
        {"а'б", {w("а"), s("."), w("б")}},
        {"а*б", {w("а"), w("б")}},
        {"да... нет", {w("да"), kEllipsis, s(" "), w("нет")}},
        {"да....", {w("да"), kEllipsis, s(".")}},
        {"а\\tab б", {w("а"), s("\\tab "), w("б")}},
        {"а\\tab  б", {w("а"), s("\\tab  "), w("б")}},
        {"а\\~б", {w("а"), s("\\~"), w("б")}},
        {"а\\=б\\0в", {w("а"), s("\\="), w("б"), s("\\0"), w("в")}},
        // A control word takes its number along; it does not leave a word "20".
        {"\\cchs204 дом", {s("\\cchs204 "), w("дом")}},
        {"\\{дом", {s("\\{"), w("дом")}},
        {"дом\\", {w("дом"), s("\\")}},
        {"\\acu", {s("\\acu")}},
        {"@1до@0м", {w("@1до@0м")}},
        {"CJh§$%012", {w("CJh§$%012")}},
        {"abc 345", {s("abc 345")}},
        {"", {}},
    };
    // Each case goes through cp before tokenizing, and its text is printed on failure.
    for (const TokenCase& c : cases) EXPECT_EQ(tokenize(cp(c.text)), c.expected) << c.text;
}

// Tokens are never empty, and a separator is never followed by another one.
void expectMerged(const std::vector<Token>& tokens, const std::string& text) {
    // Walks the tokens once, checking each one against the token before it.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_FALSE(tokens[i].text.empty()) << readable(text) << " token " << i;
        if (i == 0) continue;
        // Words may follow words (as "а*б" shows), but two separators in a row mean a merge was
        // missed.
        EXPECT_FALSE(!tokens[i - 1].isWord && !tokens[i].isWord)
            << readable(text) << ": separators " << readable(tokens[i - 1].text) << " and " << readable(tokens[i].text);
    }
}

// Separators merge across blanks, punctuation, control words and a "*".
TEST(Tokenizer, AdjacentSeparatorsAreOneToken) {
    const TokenCase cases[] = {
        {"да ,  нет", {w("да"), s(" ,  "), w("нет")}},
        {"а\\tab\\~ - б", {w("а"), s("\\tab \\~ - "), w("б")}},
        // A "*" ends the word only; the separators around it still meet.
        {"а.*.б", {w("а"), s(".."), w("б")}},
        {"да... , нет", {w("да"), kEllipsis, s(" , "), w("нет")}},
        {"\\f3  \\acu да",
         {s("\\f3  "), w("\x19"
                         "да")}},
        {"«да»!? нет", {s(cp("«")), w("да"), s(cp("»!? ")), w("нет")}},
    };
    for (const TokenCase& c : cases) {
        const std::vector<Token> tokens = tokenize(cp(c.text));
        EXPECT_EQ(tokens, c.expected) << c.text;
        // Besides the exact tokens, the structural check also runs on each case.
        expectMerged(tokens, cp(c.text));
    }
}

// The pieces cover every path through the tokenizer's step: letters, marks, control words, escaped
// blanks, a lone backslash, non-word bytes and the 0x85 byte itself.
TEST(Tokenizer, SeparatorsMergeInAnyMixture) {
    const std::string pieces[] = {cp("д"), cp("ом"), " ",      ",",     ".",    "'",    "-",    "*",
                                  "...",   "\\acu ", "\\tab ", "\\tab", "\\~",  "\\0",  "\\{",  "\\f3",
                                  "\\",    "abc",    "345",    "@1",    "\r\n", "\xA0", "\x85", "!"};
    // A fixed seed makes every run produce the same texts.
    std::mt19937 random(1251);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // A length of 0 gives an empty text, which must give no tokens at all.
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
        expectMerged(tokenize(text), text);
    }
}

// Every byte value twice, so each byte also follows each kind of token at least once.
TEST(Tokenizer, AnyBytesEndInTokens) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::vector<Token> tokens = tokenize(all + all);
    EXPECT_FALSE(tokens.empty());
    expectMerged(tokens, all + all);
}

}  // namespace
}  // namespace nerq::transcription
