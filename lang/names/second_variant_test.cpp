#include "lang/names/second_variant.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/text_test_util.h"

namespace nerq::names {
namespace {

using text::testing::cp;
using text::testing::u8;

struct Case {
    const char* stem;
    const char* chain;
    const char* expected;  // stem "|" chain, or "" for no second variant
};

TEST(SecondVariant, Rules) {
    const Case cases[] = {
        // The chain "а": a velar stem after л, м, н, р or a vowel alternates.
        {"Серёг", "а", "Серёж|а"},
        {"Юрк", "а", "Юрч|а"},
        {"Тимох'", "а", "Тимош'|а"},
        {"Ольг", "а", ""},
        {"г", "а", ""},
        {"Серёг", "я", ""},
        {"Серёг", "аа", ""},
        // A chain ending in a velar, "_" and "а" after one vowel, "#" or "v" (a mark allowed).
        {"Саш", "#к_а", "Саш|#ч_а"},
        {"Саш", "vк_а", "Саш|vч_а"},
        {"Саш", "ик_а", "Саш|ич_а"},
        {"Саш", "\\acu ик_а", "Саш|\\acu ич_а"},
        {"Саш", "ох_а", "Саш|ош_а"},
        {"Саш", "ушк_а", ""},
        {"Саш", "ик_я", ""},
        {"Саш", "ик_", ""},
        // With nothing in front of the velar the stem must end in л, м, н, р or a vowel.
        {"Ир", "к_а", "Ир|ч_а"},
        {"Ан'", "к_а", "Ан'|ч_а"},
        {"Иль", "к_а", "Иль|ч_а"},
        {"Ма", "к_а", "Ма|ч_а"},
        {"Саш", "к_а", ""},
        {"", "к_а", ""},
        {"Ир", "к_", ""},
    };
    for (const Case& c : cases) {
        const std::optional<StemAndChain> second = secondVariant(cp(c.stem), cp(c.chain));
        EXPECT_EQ(second ? u8(second->stem) + "|" + u8(second->chain) : "", c.expected) << c.stem << " " << c.chain;
    }
}

}  // namespace
}  // namespace nerq::names
