/*
 * Checks that richToUtf8 keeps markup while decoding text on a handful of fragments. Also checks
 * that GroupStack stops growing yet stays balanced under a flood of braces.
 */
#include "common/text/rich_code_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;

// One fragment: its label, its 8-bit bytes, the page before any switch, and the expected UTF-8.
struct Case {
    const char* what;
    std::string rich;
    CodePage start;
    std::string utf8;
};

TEST(RichToUtf8, MarkupKeptTextDecoded) {
    constexpr auto kWestern = CodePage::Western1252, kCyrillic = CodePage::Cyrillic1251;
    const std::vector<Case> cases = {
        {"German answer", de("Mücke"), kWestern, "Mücke"},
        {"Russian answer", cp("дом"), kCyrillic, "дом"},
        {"switch ends with its group", cp("{\\cchs204\\cs112 куп\\acu ить}") + de("{\\i0\\=/} für"), kWestern,
         "{\\cchs204\\cs112 купи́ть}{\\i0\\=/} für"},
        {"Russian name in a link of a German answer", de("für {\\&(\"") + cp("д\\acu ом") + "\").VS(,d)}", kWestern,
         "für {\\&(\"до́м\").VS(,d)}"},
        {"line ends kept", "a\r\n\\par b", kWestern, "a\r\n\\par b"},
        {"escaped byte in the current page", cp("\\cchs204 \\д"), kWestern, "\\cchs204 \\д"},
        {"switch without a group lasts", cp("\\cchs204 я\\cchs0 ") + de("ä"), kWestern, "\\cchs204 я\\cchs0 ä"},
    };
    for (const Case& c : cases) EXPECT_EQ(richToUtf8(c.rich, c.start), c.utf8) << c.what;
}

TEST(GroupStack, FloodOfBracesSharesTheDeepestState) {
    GroupStack<int> stack(0);
    for (int i = 0; i < 100'000; ++i) {
        stack.open();
        // Only the first 511 opens get a state of their own; later ones share the deepest one, so
        // this assignment is skipped for them.
        if (stack.topIsOwn()) stack.top() = i + 1;
    }
    EXPECT_EQ(stack.depth(), 100'000u);
    EXPECT_FALSE(stack.topIsOwn());
    // Every close succeeds, first counting down the overflow and then popping the pushed states.
    for (int i = 0; i < 100'000; ++i) ASSERT_TRUE(stack.close());
    // The outermost state was never written, so it is still 0.
    EXPECT_EQ(stack.top(), 0);
    EXPECT_FALSE(stack.close());  // a closing brace with nothing open
}

}  // namespace
}  // namespace nerq::text
