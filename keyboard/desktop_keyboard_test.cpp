// Which set-up layouts and active groups count as the German keyboard.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "keyboard/desktop_keyboard.h"

namespace nerq::keyboard {
namespace {

// PrintTo lets gtest name a failing row by its layouts, variants and group.
struct StateCase {
    std::string layouts;
    std::string variants;
    int group;
    KeyboardState expected;
    friend void PrintTo(const StateCase& c, std::ostream* out) {
        *out << "'" << c.layouts << "' '" << c.variants << "' group " << c.group;
    }
};

class ActiveLayout : public ::testing::TestWithParam<StateCase> {};

TEST_P(ActiveLayout, DecidesTheWarning) {
    const StateCase& c = GetParam();
    EXPECT_EQ(activeKeyboardState({c.layouts, c.variants}, c.group), c.expected);
}

constexpr auto German = KeyboardState::German;
constexpr auto NotGerman = KeyboardState::NotGerman;
constexpr auto Unknown = KeyboardState::Unknown;

// "de,nerq" has no variants, so group 1 is the unknown layout "nerq" and counts as not German
// rather than unknown. " de , us " shows the trimming. "de(neo)" shows that a bracketed variant is
// judged like one from the variants list. "ch" with variant "de" stays not German because only the
// layout names "de" and "at" qualify.
INSTANTIATE_TEST_SUITE_P(Groups, ActiveLayout, ::testing::Values(
    StateCase{"de", "", 0, German}, StateCase{"us", "", 0, NotGerman},
    StateCase{"us,de", ",", 1, German}, StateCase{"us,de", ",", 0, NotGerman},
    StateCase{"de,ru", ",phonetic", 1, NotGerman}, StateCase{"de,nerq", "", 1, NotGerman},
    StateCase{" de , us ", "", 0, German},
    StateCase{"de", "nodeadkeys", 0, German}, StateCase{"de", "mac", 0, German}, StateCase{"at", "", 0, German},
    StateCase{"de(nodeadkeys)", "", 0, German}, StateCase{"de(neo)", "", 0, NotGerman},
    StateCase{"de", "neo", 0, NotGerman}, StateCase{"de", "dvorak", 0, NotGerman}, StateCase{"de", "us", 0, NotGerman},
    StateCase{"de", "ru", 0, NotGerman}, StateCase{"ch", "", 0, NotGerman}, StateCase{"ch", "de", 0, NotGerman},
    StateCase{"deu", "", 0, NotGerman}, StateCase{"DE", "", 0, NotGerman},
    // Where the desktop does not say which layout the group has, no warning.
    StateCase{"de", "", 1, Unknown}, StateCase{"de,us", "", -1, Unknown}, StateCase{"", "", 0, Unknown},
    StateCase{"us,", "", 1, Unknown}));

// The std::string literals keep their embedded NUL bytes. A plain literal would be cut at its
// first NUL when it becomes a string_view.
TEST(RulesNames, LayoutsAndVariantsAreTheThirdAndFourthField) {
    using namespace std::string_literals;
    // The value ends in a NUL, so it has six parts, and options after the fourth are ignored.
    const auto full = parseRulesNames("evdev\0pc105\0us,de\0,nodeadkeys\0grp:alt_shift_toggle\0"s);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->layouts, "us,de");
    EXPECT_EQ(full->variants, ",nodeadkeys");
    // Exactly three parts: the variants default to empty.
    const auto short_ = parseRulesNames("base\0pc105\0de"s);  // written without the last fields
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->layouts, "de");
    EXPECT_EQ(short_->variants, "");
    EXPECT_FALSE(parseRulesNames("evdev\0pc105"s));
    // An empty value splits into one empty part, too few for a layouts field.
    EXPECT_FALSE(parseRulesNames(""));
}

}  // namespace
}  // namespace nerq::keyboard
