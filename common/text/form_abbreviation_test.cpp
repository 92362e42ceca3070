#include "common/text/form_abbreviation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;
using testing::u8;

std::string expand(const char* base, const char* pattern, FormOptions options = {}) {
    const std::optional<std::string> form = expandForm(cp(base), cp(pattern), options);
    return form ? u8(*form) : "<none>";
}

std::string expandDict(const char* base, const char* pattern, std::size_t k, FormOptions options = {}) {
    const std::optional<std::string> form = expandDictionaryForm(cp(base), cp(pattern), k, options);
    return form ? u8(*form) : "<none>";
}

TEST(ExpandForm, EmptyPatternGivesNoResult) {
    EXPECT_EQ(expand("новый", ""), "<none>");
    EXPECT_EQ(expandForm("", "x"), "x");
}

TEST(ExpandForm, PatternWithoutDigitIsTheForm) {
    EXPECT_EQ(expand("новый", "старый"), "старый");
    EXPECT_EQ(expand("новый", ":старый"), "старый");
    EXPECT_EQ(expand("новый", "::x"), ":x");
    // The emptiness test runs before the colon is removed, so ":" gives an empty form rather than
    // none.
    EXPECT_EQ(expand("новый", ":"), "");
}

TEST(ExpandForm, NumberDropsLettersFromTheBase) {
    EXPECT_EQ(expand("новый", "2:ого"), "нового");
    EXPECT_EQ(expand("новый", "2ого"), "нового");
    EXPECT_EQ(expand("новый", "0:а"), "новыйа");
    EXPECT_EQ(expand("новый", "5"), "");
    EXPECT_EQ(expand("новый", "99:x"), "x");
    EXPECT_EQ(expand("абвгдежзийклмн", "12:x"), "абx");
    // readCount stops after two digits, so 12 drops all five letters and the third digit 3 is left
    // as text.
    EXPECT_EQ(expand("новый", "123"), "3");  // at most two digits form the number
    EXPECT_EQ(expand("новый", "1::"), "новы:");
}

TEST(ExpandForm, LettersAreBytesSoAMarkCountsAsFive) {
    EXPECT_EQ(expand("но\\acu вый", "2:ого"), "но\\acu вого");
    // 7 bytes are ой (2) plus the mark \acu with its space (5), leaving молод.
    EXPECT_EQ(expand("молод\\acu ой", "7:\\acu ая"), "молод\\acu ая");
}

TEST(ExpandForm, TildeStandsForTheBase) {
    EXPECT_EQ(expand("мос", "~:ский"), "мосский");
    EXPECT_EQ(expand("мос", "~ский"), "мосский");
    EXPECT_EQ(expand("новый", "~2:енький"), "новенький");
    EXPECT_EQ(expand("новый", "~2енький"), "новенький");
    EXPECT_EQ(expand("новый", "по-~2ому"), "по-новому");
    EXPECT_EQ(expand("дом", "~ и ~"), "дом и дом");
    EXPECT_EQ(expand("дом", "~"), "дом");
    // 2: leaves д, then the tilde appends the whole base: д + дом.
    EXPECT_EQ(expand("дом", "2:~"), "ддом");
}

TEST(ExpandForm, TildeAfterBackslashStays) {
    EXPECT_EQ(expand("дом", "a\\~b"), "a\\~b");
    // The first tilde of the rest takes its previous char from the output, which here ends in the
    // base's backslash, so the tilde stays literal.
    EXPECT_EQ(expand("дом\\", "0~"), "дом\\~");
}

TEST(ExpandForm, LowerCaseOption) {
    const FormOptions lower{.lowerCase = true};
    EXPECT_EQ(expand("Иван", "1:на", lower), "ивана");
    EXPECT_EQ(expand("Иван", "0:а", lower), "ивана");
    EXPECT_EQ(expand("\\acu Анна", "1:ы", lower), "\\acu анны");
    EXPECT_EQ(expand("Иван", "~:а", lower), "ивана");
    // The tilde's base is lower-cased only when it is inserted into an empty output.
    EXPECT_EQ(expand("Иван", "к ~у", lower), "к Ивану");  // only a base at position 1
    EXPECT_EQ(expand("Иван", "~:а"), "Ивана");
}

TEST(ExpandForm, Separator) {
    const FormOptions bar{.separator = '|'};
    EXPECT_EQ(expand("новый", "2:ого", bar), "нов|ого");
    EXPECT_EQ(expand("новый", "ого", bar), "ого");  // only for a numbered pattern
}

TEST(ExpandDictionaryForm, PercentAndStar) {
    EXPECT_EQ(expandDict("новый", "%2:ого", 0), "%нового");
    EXPECT_EQ(expandDict("подруга", "*ка", 2), "другака");
    EXPECT_EQ(expandDict("подруга", "за*", 3), "заруга");
    // k exceeds the base, so * becomes empty; the pattern was not empty before replacement, so the
    // result is an empty form, not none.
    EXPECT_EQ(expandDict("дом", "*", 5), "");
    EXPECT_EQ(expandDict("дом", "%", 0), "<none>");
    EXPECT_EQ(expandDict("дом", "", 0), "<none>");
    EXPECT_EQ(expandDict("дом", "~:а", 1), "дома");
    // Only the leading % is stripped and put back; the inner one is plain text.
    EXPECT_EQ(expandDict("дом", "%x%", 1), "%x%");
}

}  // namespace
}  // namespace nerq::text
