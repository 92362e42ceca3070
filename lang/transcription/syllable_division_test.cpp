#include "lang/transcription/syllable_division.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;
using text::testing::u8;

// "|" in the expected text stands for the boundary 0x16.
std::string bounded(std::string_view utf8) {
    std::string s = cp(utf8);
    for (char& c : s)
        if (c == '|') c = kBoundary;
    return s;
}

std::string shown(std::string s) {
    for (char& c : s)
        if (c == kBoundary) c = '|';
    return u8(s);
}

struct DivisionCase {
    const char* token;
    const char* expected;
};

TEST(SyllableDivision, BoundariesAfterVowelsMovedOverClosingClusters) {
    const DivisionCase cases[] = {
        {"фит\x19" "а", "фи|т\x19" "а"},
        {"карта", "кар|та"},
        {"война", "вой|на"},
        {"пойду", "пой|ду"},
        {"сестра", "се|стра"},
        {"больше", "боль|ше"},
        {"Ольга", "Оль|га"},
        {"мёртвый", "мёр|твый"},
        {"горный", "го|рный"},         // a sonorant pair before a vowel stays open
        {"арлта", "арл|та"},           // two sonorants before an obstruent
        {"анъта", "ан|ъта"},           // before the sign, after the sonorant
        {"анЬта", "ан|Ьта"},
        {"ка@1рта", "ка@1р|та"},       // markers are looked through
        {"поезд", "по|езд"},
        {"ма1:ма", "ма1:|ма"},         // after a degree digit and a length sign
        {"по%дъезд", "по|%дъезд"},     // a manual boundary; the vowel gets none of its own
        {"от$ехать", "от|е|хать"},     // "$" marks a boundary and goes
        {"театр¤", "те|атр¤|"},      // syllabic: a boundary after it, also at the very end
        {"вдр", "вдр"},
        {"", ""},
    };
    for (const DivisionCase& c : cases)
        EXPECT_EQ(shown(prepareWord(cp(c.token))), shown(bounded(c.expected))) << c.token;
}

TEST(SyllableDivision, ArbitraryBytesStayInBounds) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string prepared = prepareWord(all + all + "\xE0\xE0\xE0");
    EXPECT_GE(prepared.size(), 2 * all.size() + 3);
    EXPECT_EQ(prepareWord("\xA4"), "\xA4\x16");
}

TEST(HyphenJoin, StarAfterTheFirstWordsLastVowel) {
    EXPECT_EQ(shown(joinHyphenated(cp("что"), cp("то"))), "что*то");
    EXPECT_EQ(shown(joinHyphenated(bounded("ка|кой"), cp("то"))), "ка|кой*то");
    EXPECT_EQ(shown(joinHyphenated(cp("кар"), cp("то"))), "кар*то");
    EXPECT_EQ(shown(joinHyphenated(cp("ка"), cp("льчик"))), "ка*льчик");  // never into the second word
    EXPECT_EQ(shown(joinHyphenated(cp("в"), cp("гору"))), "*вгору");
    EXPECT_EQ(shown(joinHyphenated("", "")), "*");
}

}  // namespace
}  // namespace nerq::transcription
