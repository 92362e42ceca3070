/*
 * Checks abbreviateForm three ways: a table of values, bases and expected writings, converted with
 * cp and u8; the two-digit limit on the dropped count; and a random test that expanding the
 * abbreviation gives the same result as expanding the value itself.
 */
#include "common/sections/abbreviate_form.h"

#include <gtest/gtest.h>

#include <random>

#include "common/sections/sections_test_util.h"
#include "common/text/form_abbreviation.h"

namespace nerq::sections {
namespace {

using testing::cp;
using testing::u8;

struct AbbreviationCase {
    const char* value;
    const char* base;
    const char* written;
};

TEST(AbbreviateFormTest, WritesAFormRelativeToItsBase) {
    // "нет" shares one letter with the base and would drop 4. The count "4" is not shorter than
    // the one-letter common beginning, so the value is kept.
    const AbbreviationCase cases[] = {
        {"нового", "новый", "2ого"},
        {"новый", "новый", "~"},
        {"нов", "новый", "2"},
        {"новыйка", "новый", "0ка"},
        {"новому (устар.)", "новый", "2ому (устар.)"},
        {"новому(устар.)", "новый", "2ому(устар.)"},
        {"нового (а (б))", "новый", "2ого (а (б))"},
        {"ново (х", "новый", "2о (х"},
        {"ной", "новый", "3й"},
        {"нет", "новый", "нет"},  // "4ет" needs as many characters as the common "н"
        {"дом", "новый", "дом"},
        {"2ого", "новый", "2ого"},
        {"~:ский", "новый", "~:ский"},
        {"новый~", "новый", "новый~"},  // the tilde already stands for the base
        {":новому", "новый", ":новому"},
        {"нов2", "новый", "нов2"},  // "22" would drop 22 letters
        {"нов:ому", "новый", "нов:ому"},
        {"", "новый", ""},
        {"x", "", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(u8(abbreviateForm(cp(c.value), cp(c.base))), c.written) << c.value << " on " << c.base;
}

TEST(AbbreviateFormTest, ABaseOfMoreThan99LettersIsNotAbbreviated) {
    const std::string base = std::string(120, 'a');
    // "abbbbb" shares one "a", so it would drop 119 letters. That needs three digits, more than
    // the expansion reads, and the value is kept.
    EXPECT_EQ(abbreviateForm("a" + std::string(5, 'b'), base), "a" + std::string(5, 'b'))
        << "119 needs 3 digits";
    // 110 shared letters leave 10 to drop, giving "10b".
    EXPECT_EQ(abbreviateForm(std::string(110, 'a') + "b", base), "10b");
}

// Whatever a value means in the notation, its abbreviation means the same.
TEST(AbbreviateFormTest, TheAbbreviationExpandsToWhatTheValueExpandsTo) {
    std::mt19937 random(20240517);
    // The letters include the notation's own characters (tilde, colon, parentheses, a digit and a
    // blank), so the random cases reach every refusal branch.
    const std::string letters = cp("ноыйвк") + "~:(1 )";
    const auto randomText = [&](std::size_t most) {
        std::string text;
        for (std::size_t n = random() % (most + 1); n > 0; --n) text += letters[random() % letters.size()];
        return text;
    };
    for (int i = 0; i < 5000; ++i) {
        const std::string base = randomText(8);
        // Starting each value with a prefix of the base makes long common beginnings frequent.
        const std::string value = base.substr(0, random() % (base.size() + 1)) + randomText(5);
        const std::string written = abbreviateForm(value, base);
        EXPECT_EQ(text::expandForm(base, written), text::expandForm(base, value))
            << "value \"" << u8(value) << "\" base \"" << u8(base) << "\" written \"" << u8(written) << '"';
    }
}

}  // namespace
}  // namespace nerq::sections
