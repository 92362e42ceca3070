/*
 * Runs a table of names, options and expected answers through applyLinkOptions. It also checks
 * that headwordPart removes only a qualifier that ends the name.
 */
#include "lang/dictionary/link_options.h"

#include <gtest/gtest.h>

#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

struct LinkCase {
    const char* name;
    const char* options;
    const char* answer;
};

TEST(LinkOptions, DressTheName) {
    // "fV" shows that letters before "V" keep their place ahead of the added "d", and "K~K" shows
    // that any bare "K" strips. The "\acu" cases expect the first letter after the mark to change,
    // and the empty name still yields a link.
    const LinkCase cases[] = {
        {"замок (2)", "", "замок (2)"},
        {"замок (2)", "V", "{\\&(\"замок (2)\").VS(,d)}"},
        {"замок (2)", "Vdf", "{\\&(\"замок (2)\").VS(,df)}"},
        {"замок (2)", "fV", "{\\&(\"замок (2)\").VS(,fd)}"},
        {"замок (2)", "K", "замок"},
        {"замок (2)", "K~", "замок (2)"},
        {"замок (2)", "K~K", "замок"},
        {"замок (2)", "g", "Замок (2)"},
        {"Москва", "k", "москва"},
        {"Москва", "Kk", "москва"},
        {"\\acu арка", "g", "\\acu Арка"},
        {"\\acu Арка", "k", "\\acu арка"},
        {"", "Vg", "{\\&(\"\").VS(,gd)}"},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(applyLinkOptions(ru(c.name), c.options), ru(c.answer)) << c.name << " / " << c.options;
}

TEST(LinkOptions, HeadwordPartLeavesOffOnlyAFinalQualifier) {
    EXPECT_EQ(headwordPart(ru("замок (2)")), ru("замок"));
    // This name does not end with ")", so its leading parentheses stay.
    EXPECT_EQ(headwordPart(ru("(не) знать")), ru("(не) знать"));
    // The only " (" is missing here, so the whole name is kept.
    EXPECT_EQ(headwordPart("(x)"), "(x)");
    EXPECT_EQ(headwordPart(ru("идти (куда)")), ru("идти"));
}

}  // namespace
}  // namespace nerq::dictionary
