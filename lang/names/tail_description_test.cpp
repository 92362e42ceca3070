#include "lang/names/tail_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/text_test_util.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::u8;

// A tail written back readably: prefixes, then the text; "code:" marks a suffix code.
std::string show(const TTailDescription& tail) {
    std::string out;
    if (tail.noAlternation) out += "°";
    if (tail.vowel != ' ') out += u8(std::string(1, tail.vowel));
    return out + (tail.isCode() ? "code:" : "") + u8(tail.text);
}

std::vector<std::string> tailsOf(const std::string& utf8Value) {
    const StemValue parsed = parseStemValue(cp(utf8Value)).value();
    std::vector<std::string> out;
    for (const TTailDescription& tail : parsed.tails) out.push_back(show(tail));
    return out;
}

TEST(ParseStemValue, SplitsStemAndTails) {
    const std::optional<StemValue> parsed = parseStemValue(cp("1:ш(а, #к_а)"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(u8(parsed->stem), "1:ш");
    EXPECT_FALSE(parsed->tooManyTails);
    EXPECT_EQ(tailsOf("1:ш(а, #к_а)"), (std::vector<std::string>{"а", "#к_а"}));
}

TEST(ParseStemValue, ReadsTails) {
    struct Case {
        const char* value;
        std::vector<std::string> tails;
    };
    const Case cases[] = {
        // Prefixes in any order; of the vowels the last one counts.
        {"с(°Е#к_а,ОЕ#к_а,Е°О#к)", {"°Е#к_а", "Е#к_а", "°О#к"}},
        // A code runs over digits, Latin letters and "."; capitals are stored in lower case.
        {"с(1,K1.a ,2b)", {"code:1", "code:k1.a", "code:2b"}},
        // A code ends at any other byte, which is passed over with the blanks and commas after it.
        {"с(1а,2)", {"code:1", "code:2"}},
        // A literal ending keeps blanks and runs to "," or ")".
        {"с(ень_к_а ,  ушк_а)", {"ень_к_а ", "ушк_а"}},
        // A leading comma gives the empty ending; repeated commas are passed over.
        {"с(,а,,,я)", {"", "а", "я"}},
        // A prefix alone is a tail with an empty ending; "()" has none.
        {"с(°)", {"°"}},
        {"с()", {}},
        {"с(  )", {}},
        // No ")": the value's end ends the list.
        {"с(а,ушк_а", {"а", "ушк_а"}},
        {"с(1", {"code:1"}},
        // Nothing after ")" is read, also when a code ends right at it.
        {"с(1)2", {"code:1"}},
        {"с(а)б,в", {"а"}},
        // A mark in front of a literal ending is part of it.
        {"с(\\acu а)", {"\\acu а"}},
    };
    for (const Case& c : cases) EXPECT_EQ(tailsOf(c.value), c.tails) << c.value;
}

TEST(ParseStemValue, WithoutParenthesisEndsTheList) {
    EXPECT_FALSE(parseStemValue(""));
    EXPECT_FALSE(parseStemValue(cp("Иван")));
    EXPECT_TRUE(parseStemValue("("));
}

TEST(ParseStemValue, StemTextIsCut) {
    const std::string longStem(100, 'x');
    EXPECT_EQ(parseStemValue(longStem + "(a)")->stem, std::string(kMaxStemText, 'x'));
}

TEST(ParseStemValue, FortiethTailEndsTheTable) {
    std::string value = "s(";
    for (int i = 0; i < 45; ++i) value += std::to_string(i % 10) + ",";
    const std::optional<StemValue> parsed = parseStemValue(value);
    ASSERT_EQ(parsed->tails.size(), kMaxTails);
    EXPECT_TRUE(parsed->tooManyTails);
    EXPECT_EQ(parsed->tails.back().text, "9");

    value = "s(";
    for (int i = 0; i < 39; ++i) value += "1,";
    EXPECT_EQ(parseStemValue(value + ")")->tails.size(), 39u);
    EXPECT_FALSE(parseStemValue(value + ")")->tooManyTails);
    // Exactly forty fill the table: the message is due even with nothing left over.
    EXPECT_TRUE(parseStemValue(value + "1)")->tooManyTails);
}

}  // namespace
}  // namespace nerq::names
