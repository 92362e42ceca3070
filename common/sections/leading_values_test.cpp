/*
 * Checks leadingValues against the full key comparison with the Cyrillic character set. A random
 * sweep over several option sets makes sure the packed values never order two names against that
 * comparison. Hand-picked names show that only the first eight first-level letters count and that
 * a shorter name packs lower.
 */
#include "common/sections/leading_values.h"

#include <gtest/gtest.h>

#include "common/sections/sections_test_util.h"
#include "common/text/key_charset.h"
#include "common/text/key_compare.h"

namespace nerq::sections {
namespace {

using testing::cp;
namespace key_option = text::key_option;

// The same character set is passed for both names, as leadingValues assumes.
int compareNames(std::string_view a, std::string_view b, unsigned options) {
    return text::compareKeys(a, b, text::kCyrillicCharset, options, text::kCyrillicCharset);
}

// The partner index (i * 7919 + 13) mod 2000 pairs each name with one spread across the list.
// Names that compare equal must pack equal, and names that pack differently must order as the
// comparison does. Equal packs with an unequal order are allowed, since those are left to the full
// comparison.
TEST(LeadingValuesTest, TheyNeverContradictTheComparison) {
    const unsigned optionSets[] = {0, key_option::kNoCaseLevel, key_option::kPrimaryOnly | key_option::kGlossEndsKey,
                                   key_option::kReverse};
    const std::vector<std::string> names = testing::randomNames(11, 2000);
    for (const unsigned options : optionSets) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& a = names[i];
            const std::string& b = names[(i * 7919 + 13) % names.size()];
            const std::uint64_t leadingA = leadingValues(a, options), leadingB = leadingValues(b, options);
            const int order = compareNames(a, b, options);
            const std::string pair = std::to_string(options) + ' ' + testing::u8(a) + " | " + testing::u8(b);
            if (order == 0) {
                EXPECT_EQ(leadingA, leadingB) << pair;
            } else if (leadingA != leadingB) {
                EXPECT_EQ(leadingA < leadingB, order < 0) << pair;
            }
        }
    }
}

TEST(LeadingValuesTest, OnlyTheFirstEightBaseLettersCount) {
    // The two names differ only at the tenth letter, which lies beyond the eight packed values.
    EXPECT_EQ(leadingValues(cp("Александр"), 0), leadingValues(cp("Александра"), 0));
    // The accent and the letter case are not first-level values, so they pack the same.
    EXPECT_EQ(leadingValues(cp("П\\acu ётр"), 0), leadingValues(cp("петр"), 0));
    // "Иван" ends after four letters and packs 0 from there on, which is below the "а" of "Ивана".
    EXPECT_LT(leadingValues(cp("Иван"), 0), leadingValues(cp("Ивана"), 0)) << "a name that ends sorts first";
    EXPECT_LT(leadingValues(cp("Иван"), 0), leadingValues(cp("Игорь"), 0));
    EXPECT_EQ(leadingValues("", 0), 0u);
}

}  // namespace
}  // namespace nerq::sections
