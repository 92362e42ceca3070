#include "lang/dictionary/component_accents.h"

#include <gtest/gtest.h>

#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {
namespace {

struct AccentCase {
    const char* asWritten;
    const char* accepted;
    AccentBits bits;
};

TEST(ComponentAccents, ABitForEachVowelWhoseMarkOrYoDiffers) {
    const AccentCase cases[] = {
        {"город", "г\\acu ород", 0b01},                // unstressed in the phrase (за́ город)
        {"з\\acu а", "за", 0b1},                       // the stress moved onto the preposition
        {"еж", "ёж", 0b1},                             // е written for ё
        {"Ёлка", "Елка", 0b1},                         // capitals too
        {"\\gra область", "\\acu область", 0b1},       // another kind of mark
        {"тв\\acu ор\\gra ог", "тв\\acu орог", 0b10},  // the second vowel only
        {"молок\\acu о", "м\\acu олоко", 0b101},
        {"ст\\acu ол\\dot ик", "ст\\acu олик", 0b10},  // a secondary stress counts
        {"Моск\\acu овская", "Моск\\acu овская", 0},
        {"аааааааа\\acu а", "ааааааааа", 0},  // a ninth vowel has no bit
        {"ааааааа\\acu аа", "ааааааааа", 0x80},
        // Words that are not the same once marks and ё are disregarded: nothing to tell.
        {"дом", "стол", 0},
        {"дома", "д\\acu ом", 0},
        {"Дом", "д\\acu ом", 0},
        {"дом\\acu ", "дом", 0},
        {"", "", 0},
    };
    for (const AccentCase& c : cases)
        EXPECT_EQ(int(accentCorrections(ru(c.asWritten), ru(c.accepted))), int(c.bits))
            << c.asWritten << " / " << c.accepted;
}

struct ApplyCase {
    const char* accepted;
    const char* asWritten;
    AccentBits bits;
    const char* result;
};

TEST(ComponentAccents, AppliedBitsWriteTheVowelAsTheHeadwordDoes) {
    const ApplyCase cases[] = {
        {"г\\acu ород", "город", 0b01, "город"},
        {"за", "з\\acu а", 0b1, "з\\acu а"},
        {"ёж", "еж", 0b1, "еж"},
        {"м\\acu олоко", "молок\\acu о", 0b101, "молок\\acu о"},
        {"м\\acu олоко", "молок\\acu о", 0b001, "молоко"},  // only the vowels of set bits
        {"м\\acu олоко", "молок\\acu о", 0, "м\\acu олоко"},
        {"г\\acu ород", "стол", 0b1, "г\\acu ород"},  // not the same word: unchanged
        {"д\\acu ом (2)", "дом (2)", 0b1, "дом (2)"},
    };
    for (const ApplyCase& c : cases)
        EXPECT_EQ(applyAccentCorrections(ru(c.accepted), ru(c.asWritten), c.bits), ru(c.result)) << c.accepted;
    // Any byte is a letter: none is lost on the way.
    const std::string withNul("\xE4\0\xEE", 3);
    EXPECT_EQ(applyAccentCorrections(withNul, ru("д") + std::string(1, '\0') + ru("\\acu о"), 0b1),
              ru("д") + std::string(1, '\0') + ru("\\acu о"));
}

TEST(ComponentAccents, BitTextHasEightPlacesBitZeroFirst) {
    EXPECT_EQ(accentBitText(0), "        ");
    EXPECT_EQ(accentBitText(0b101), "+ +     ");
    EXPECT_EQ(accentBitText(0x80), "       +");
    EXPECT_EQ(accentBitText(0xFF), "++++++++");
}

}  // namespace
}  // namespace nerq::dictionary
