/*
 * Checks numberKeys against expected key strings for cardinals, ordinals, the year form and
 * compounds. It also checks where a number is taken to end in the text and the 66-digit limit. The
 * last test compares characterKeys output for single characters, blanks and symbols.
 */
#include "speech/reading/number_keys.h"

#include <gtest/gtest.h>

#include "speech/reading/character_keys.h"

namespace nerq::speech::reading {
namespace {

using namespace number_option;

// One expectation: the text, the number_option bits passed, and the keys numberKeys must return.
struct NumberCase {
    const char* text;
    std::uint16_t options;
    const char* keys;
};

// kKeepCapitals is what the number reader always passes.
constexpr std::uint16_t kPlain = kKeepCapitals;

TEST(NumberKeys, CardinalsOrdinalsAndYearsAsKeys) {
    // "1,5" reads only the whole part, made eins by the comma. "21" with kEins stays "1u>_20",
    // since eins reaches only a lone final 1. kOrdinalTes wins over kOrdinalTen because it is
    // tested first. "1-mal" loses kEins as a compound, and options 0 let "2000000-fach" be
    // lowercased.
    const NumberCase cases[] = {
        {"0", kPlain, "0"},
        {"000", kPlain, "0"},
        {"7", kPlain, "7"},
        {"11", kPlain, "11"},
        {"19", kPlain, "19"},
        {"21", kPlain, "1u>_20"},
        {"99", kPlain, "9u>_90"},
        {"100", kPlain, "100"},
        {"101", kPlain, "100>_1"},
        {"110", kPlain, "100>_10"},
        {"999", kPlain, "900-_9u>_90"},
        {"1000", kPlain, "1>_1000"},
        {"1001", kPlain, "1-_1000>_1"},
        {"1100", kPlain, "1-_1000-_1-_100"},
        {"2001", kPlain, "2-_1000>_1"},
        {"1.000.000", kPlain, "1e>_Mio"},
        {"2000000", kPlain, "2>_Mion"},
        {"1000000000", kPlain, "1e>_Mia"},
        {"3000000000", kPlain, "3>_Mian"},
        {"1000000000000", kPlain, "1e>_Bio"},
        {"101000000", kPlain, "100-_1e>_Mion"},
        {"2", kPlain | kZwo, "2o"},
        {"22", kPlain | kZwo, "2ou>_20"},
        {"1", kPlain | kEins, "1s"},
        {"1", kPlain | kEine, "1e"},
        {"1,5", kPlain, "1s"},
        {"21", kPlain | kEins, "1u>_20"},
        {"101", kPlain | kUnd, "100-_und>_1"},
        {"1000", kPlain | kNoEin, "1000"},
        {"1100", kPlain | kNoEin, "1000-_100"},
        {"21", kPlain | kOpen, "1u-_20-_"},
        // ordinals
        {"1.", kPlain, "1rs-_-ter"},
        {"3.", kPlain, "3i-_-ter"},
        {"8.", kPlain, "8T-_-ter"},
        {"13.", kPlain, "13-_-ter"},
        {"20.", kPlain, "20-_-ster"},
        {"23.", kPlain, "3u-_20-_-ster"},
        {"100.", kPlain, "100-_-ster"},
        {"103.", kPlain, "100-_3i-_-ter"},
        {"1000.", kPlain, "1-_1000-_-ster"},
        {"1000000.", kPlain, "1e-_Mio-_-ster"},
        {"2000000.", kPlain, "2-_Mio-_-ster"},
        {"3", kPlain | kOrdinalTe, "3i-_-te"},
        {"3", kPlain | kOrdinalTen | kOrdinalTes, "3i-_-tes"},
        {"20", kPlain | kOrdinalTens, "20-_-stens"},
        {"3.", kPlain | kOpen, "3i-_-ter-"},
        // year form
        {"1984", kPlain | kYear, "19-_\xB6" "100-_4u>_80"},
        {"1900", kPlain | kYear, "19-_100"},
        {"1100", kPlain | kYear, "11-_100"},
        {"2026", kPlain | kYear, "2-_1000-_6u>_20"},
        {"984", kPlain | kYear, "900-_4u>_80"},
        // a compound loses its capitals and its "eins"
        {"2000000-fach", 0, "2>_mion"},
        {"1-mal", kEins, "1"},
    };
    // On failure the options are printed in hex so the bit sets can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(numberKeys(c.text, 0, c.options).keys, c.keys) << c.text << " options " << std::hex << c.options;
}

TEST(NumberKeys, EndsWhereTheNumberEnds) {
    struct EndCase {
        const char* text;
        std::size_t end;
    } cases[] = {{"  12 Uhr", 4}, {"1.000,5", 5}, {"12:45", 2}, {"3.-5.", 2}, {"abc", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(numberKeys(c.text, 0, kPlain).end, c.end) << c.text;
    EXPECT_TRUE(numberKeys("abc", 0, kPlain).keys.empty());
    EXPECT_TRUE(numberKeys("", 0, kPlain).keys.empty());
}

TEST(NumberKeys, AHundredDigitsReadOnlyTheFirst66) {
    // A 1 followed by 99 zeros: the first 66 digits, a 1 and 65 zeros, are read as 10^65. The end
    // still covers all 100 characters, because the dropped digits are passed over.
    const std::string hundred = "1" + std::string(99, '0');
    const NumberKeys number = numberKeys(hundred, 0, kPlain);
    EXPECT_EQ(number.keys, "100>_Dezian");  // 10^65: the first 66 digits
    EXPECT_EQ(number.end, hundred.size());
    // Sixty-six nines fill all 22 groups, so the highest group name, "Dezian", must appear.
    const std::string allGroups = std::string(66, '9');
    EXPECT_NE(numberKeys(allGroups, 0, kPlain).keys.find("Dezian"), std::string::npos);
}

TEST(CharacterKeys, CharactersOneByOne) {
    // Expectations for characterKeys: kMoreFollows leaves a trailing "-", and "?!" yields no keys
    // at all.
    const struct {
        const char* text;
        std::uint16_t options;
        const char* keys;
    } cases[] = {
        {"A3", 0, "a-_3"},
        {"ab", 0, "a-_b"},
        {"ab", character_option::kMoreFollows, "a-_b-"},
        {"1", 0, "1s-"},
        {"2", 0, "2"},
        {"2", character_option::kZwo, "2o"},
        {"0341 97", character_option::kZwo, "0-_3-_4-_1s-_:P2_9-_\xB6" "7"},
        {"5 a", 0, "'5-_:P2_a"},
        {"a b", 0, "a~_:P2_b"},
        {"ah", 0, "a-_\xB6h"},
        {"sh", 0, "s-_h"},
        {"ah b", 0, "a-_h~_:P2_b"},
        {"86", 0, "8-_6"},
        {"83", 0, "8T-_3"},
        {"a:b", 0, "a-_:P7_b"},
        {"#", 0, "Ziffer"},
        {"#", character_option::kMoreFollows, "Ziffer-"},
        {"a<b", 0, "a-_kleiner-_als-_b"},
        {"\xE4\xDF", 0, "\xE4-_\xDF"},
        {"?!", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(characterKeys(c.text, c.options), c.keys) << c.text;
}

}  // namespace
}  // namespace nerq::speech::reading
