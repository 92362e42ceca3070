/*
 * Tests the three conjugation-class functions against tables of UTF-8 stems, converted with cp on
 * the way in and u8 on the way out; every failing row reports its stem.
 */
#include "lang/dictionary/conjugation_class.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;
using text::testing::u8;

// "ть" is shorter than three bytes and "\acu " strips to an empty stem, so both give 99; тян\acu
// уть is stripped to end in нуть and gives 40.
TEST(ConjugationClass, DerivedFromTheInfinitive) {
    const std::pair<const char*, int> rows[] = {
        {"нести", 80},     {"печь", 90},     {"делать", 10},   {"рисовать", 30},  {"воевать", 30},
        {"рисов\\acu ать", 30}, {"хотеть", 20}, {"лезть", 80},  {"класть", 80},   {"любить", 50},
        {"колоть", 60},    {"крикнуть", 40}, {"тян\\acu уть", 40}, {"дуть", 10},  {"мыть", 70},
        {"стрелять", 10},  {"шёл", 99},      {"ть", 99},       {"", 99},          {"\\acu ", 99},
    };
    for (const auto& [stem, expected] : rows) EXPECT_EQ(derivedConjugationClass(cp(stem)), expected) << stem;
}

TEST(ConjugationClass, StoredValues) {
    EXPECT_EQ(storedConjugationClass("12"), 12);
    EXPECT_EQ(storedConjugationClass("10"), 10);
    EXPECT_EQ(storedConjugationClass("99"), 99);
    // One digit parses but is below 10, and "100" is out of the 10-99 range, so both become 99.
    EXPECT_EQ(storedConjugationClass("7"), 99);
    EXPECT_EQ(storedConjugationClass("100"), 99);
    EXPECT_EQ(storedConjugationClass("1a"), 99);
    EXPECT_EQ(storedConjugationClass("-"), 99);
    // The empty value is the only one that gives nullopt instead of 99.
    EXPECT_EQ(storedConjugationClass(""), std::nullopt);
}

TEST(ConjugationClass, PlaceholderStemsGetAStress) {
    struct Row {
        const char* stem;
        int conjugationClass;
        bool prefixVy;
        const char* stressed;
    };
    // кинуть matches the инуть row and stresses the second vowel from the end; крикнуть matches no
    // row, so the last vowel у takes the stress; выдавать has class 10, outside 40-90, so вы is
    // not stressed; нёсть counts as stressed because of its ё.
    const Row rows[] = {
        {"делать", 10, false, "дел\\acu ать"},
        {"рассказывать", 10, false, "расск\\acu азывать"},
        {"информировать", 30, false, "информ\\acu ировать"},
        {"рисовать", 30, false, "рисов\\acu ать"},
        {"кинуть", 40, false, "к\\acu инуть"},
        {"крикнуть", 40, false, "крикн\\acu уть"},
        {"нести", 80, false, "нест\\acu и"},
        // A stressed вы takes the stress of perfective classes only.
        {"выкрикнуть", 40, true, "в\\acu ыкрикнуть"},
        {"выдавать", 10, true, "выдав\\acu ать"},
        {"выкрикнуть", 40, false, "выкрикн\\acu уть"},
        // Stems that have a stress, or no vowel, stay as they are.
        {"пис\\acu ать", 10, false, "пис\\acu ать"},
        {"нёсть", 80, false, "нёсть"},
        {"ждть", 99, false, "ждть"},
        {"", 99, false, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(u8(stressedStem(cp(row.stem), row.conjugationClass, row.prefixVy)), row.stressed) << row.stem;
}

}  // namespace
}  // namespace nerq::dictionary
