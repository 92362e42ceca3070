#include "lang/transcription/tokenizer.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;

Token w(std::string_view utf8) { return {true, cp(utf8)}; }
Token s(std::string_view text) { return {false, std::string(text)}; }
const Token kEllipsis{true, "\x85"};

struct TokenCase {
    const char* text;  // UTF-8
    std::vector<Token> expected;
};

TEST(Tokenizer, WordsSeparatorsAndMarks) {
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
    for (const TokenCase& c : cases) EXPECT_EQ(tokenize(cp(c.text)), c.expected) << c.text;
}

TEST(Tokenizer, AnyBytesEndInTokens) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string joined;
    for (const Token& t : tokenize(all + all)) {
        EXPECT_FALSE(t.text.empty());
        joined += t.text;
    }
    EXPECT_FALSE(joined.empty());
}

}  // namespace
}  // namespace nerq::transcription
