/*
 * Checks genderWording on a table of cases. The cases cover both forms for each letter, upper- and
 * lower-case codes, a code longer than one letter, rest placed before the grammar link, and the
 * empty results for an unknown form, an empty code and an unknown letter.
 */
#include "lang/dictionary/request_gender.h"

#include <gtest/gtest.h>

namespace nerq::dictionary {
namespace {

struct GenderCase {
    const char* code;
    char form;
    const char* rest;
    const char* answer;
};

TEST(GenderWording, AdjectivesAndNouns) {
    const GenderCase cases[] = {
        {"m", 'A', "", "maskulin"},
        {"f", 'A', "", "feminin"},
        {"n", 'A', "", "neutral"},
        {"z", 'A', "", "zweigeschlechtlich"},
        {"0", 'A', "", ""},
        {"u", 'A', "", ""},
        {"m", 'S', "", "Maskulinum"},
        {"F", 'S', "", "Femininum"},
        {"n", 'S', "", "Neutrum"},
        {"mf", 'A', " (Plural)", "maskulin (Plural)"},
        {"0", 'S', "", "vom Genus her schwer klassifizierbares Substantiv"},
        {"U", 'S', "", "vom Genus her kaum klassifizierbares Substantiv"},
        {"z", 'S', " mit", "Substantiv mit {\\se{\\r\\newview\\plain P021P3\\v \xA7 21}zweierlei Genus}"},
        {"m", 'X', "", ""},
        {"", 'S', "", ""},
        {"q", 'S', "", ""},
    };
    // Each failing case reports its code and form.
    for (const GenderCase& c : cases)
        EXPECT_EQ(genderWording(c.code, c.form, c.rest), c.answer) << c.code << " " << c.form;
}

}  // namespace
}  // namespace nerq::dictionary
