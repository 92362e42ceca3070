/*
 * Checks the Russian spelling rules from the orthography header on single letters and on stems in
 * the Cyrillic code page: softening a hard vowel, choosing a vowel after a consonant, alternating
 * a stem-final consonant, and alternating a stem's end in place. Letters are written in UTF-8 and
 * turned into code-page bytes with cp. Results are compared as single chars, or turned back into
 * UTF-8 with u8.
 */
#include "common/text/orthography.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;
using testing::u8;

// Returns the first byte of a letter's code-page form. Each letter here is one byte in that page,
// and at(0) throws on an empty string.
char c1(const char* utf8Letter) { return cp(utf8Letter).at(0); }

TEST(SoftenVowel, HardSeriesBecomesSoft) {
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"а", "я"}, {"э", "е"}, {"ы", "и"}, {"у", "ю"}, {"А", "Я"}, {"Э", "Е"}, {"Ы", "И"}, {"У", "Ю"}};
    for (const auto& [hard, soft] : pairs) {
        EXPECT_EQ(softenVowel(c1(hard)), c1(soft)) << hard;
        // The optional flag changes nothing for these pairs; only о depends on it.
        EXPECT_EQ(softenVowel(c1(hard), true), c1(soft)) << hard;
    }
}

TEST(SoftenVowel, OBecomesYoOnlyWithTheOption) {
    EXPECT_EQ(softenVowel(c1("о")), c1("е"));
    // With the flag, о softens to ё; without it, о softens to е. This holds for both the
    // lower-case and the capital letter.
    EXPECT_EQ(softenVowel(c1("о"), true), c1("ё"));
    EXPECT_EQ(softenVowel(c1("О")), c1("Е"));
    EXPECT_EQ(softenVowel(c1("О"), true), c1("Ё"));
}

TEST(SoftenVowel, OthersUnchanged) {
    for (const char* l : {"и", "я", "е", "ё", "б", "ь"}) EXPECT_EQ(softenVowel(c1(l), true), c1(l)) << l;
    // A Latin byte passes through unchanged.
    EXPECT_EQ(softenVowel('a'), 'a');
}

TEST(VowelAfterConsonant, OAfterHushing) {
    for (const char* c : {"ж", "ц", "ч", "ш", "щ", "Ж"}) {
        EXPECT_EQ(vowelAfterConsonant(c1("о"), c1(c)), c1("е")) << c;
        // The flag keeps о after these consonants, where the default writes е.
        EXPECT_EQ(vowelAfterConsonant(c1("о"), c1(c), true), c1("о")) << c;
    }
    EXPECT_EQ(vowelAfterConsonant(c1("о"), c1("к")), c1("о"));
    // The vowel keeps its case, and the consonant's case does not matter (Ж, Ш).
    EXPECT_EQ(vowelAfterConsonant(c1("О"), c1("Ш")), c1("Е"));
}

TEST(VowelAfterConsonant, YeryAfterVelarsAndHushing) {
    for (const char* c : {"г", "ж", "к", "х", "ч", "ш", "щ", "К"})
        EXPECT_EQ(vowelAfterConsonant(c1("ы"), c1(c)), c1("и")) << c;
    // ц counts as hushing for о, ю and я, but not for ы, which stays ы after it.
    EXPECT_EQ(vowelAfterConsonant(c1("ы"), c1("ц")), c1("ы"));
    EXPECT_EQ(vowelAfterConsonant(c1("ы"), c1("т")), c1("ы"));
    // The flag affects only о, so ы still becomes И here.
    EXPECT_EQ(vowelAfterConsonant(c1("Ы"), c1("г"), true), c1("И"));
}

TEST(VowelAfterConsonant, YuAndYaAfterHushing) {
    for (const char* c : {"ж", "ц", "ч", "ш", "щ"}) {
        EXPECT_EQ(vowelAfterConsonant(c1("ю"), c1(c)), c1("у")) << c;
        EXPECT_EQ(vowelAfterConsonant(c1("я"), c1(c), true), c1("а")) << c;
    }
    EXPECT_EQ(vowelAfterConsonant(c1("я"), c1("т")), c1("я"));
    EXPECT_EQ(vowelAfterConsonant(c1("Ю"), c1("Щ")), c1("У"));
    // е needs no change after a hushing consonant.
    EXPECT_EQ(vowelAfterConsonant(c1("е"), c1("ж")), c1("е"));
}

TEST(ConsonantAlternation, TheWholeTable) {
    // Labials gain an л and an ASCII apostrophe, velars and dentals become hushing consonants, and
    // the clusters ст and ск both become щ.
    const std::vector<std::pair<const char*, const char*>> table = {
        {"б", "бл'"}, {"в", "вл'"}, {"г", "ж"}, {"д", "ж"}, {"з", "ж"}, {"к", "ч"},  {"м", "мл'"}, {"п", "пл'"},
        {"с", "ш"},   {"ст", "щ"},  {"ск", "щ"}, {"т", "ч"}, {"ф", "фл'"}, {"х", "ш"}, {"ц", "ч"}};
    for (const auto& [from, to] : table) EXPECT_EQ(u8(consonantAlternation(cp(from))), to) << from;
}

TEST(ConsonantAlternation, OthersUnchanged) {
    EXPECT_EQ(u8(consonantAlternation(cp("н"))), "н");
    EXPECT_EQ(u8(consonantAlternation(cp("л"))), "л");
    EXPECT_EQ(u8(consonantAlternation(cp("зд"))), "зд");
    // Empty input and a Latin letter come back unchanged.
    EXPECT_EQ(consonantAlternation(""), "");
    EXPECT_EQ(consonantAlternation("x"), "x");
}

TEST(ConsonantAlternation, Capitals) {
    EXPECT_EQ(u8(consonantAlternation(cp("Т"))), "Ч");
    EXPECT_EQ(u8(consonantAlternation(cp("Б"))), "БЛ'");
    // Capitals alternate to capitals, the added Л included, and clusters are matched in capitals
    // too.
    EXPECT_EQ(u8(consonantAlternation(cp("СТ"))), "Щ");
}

TEST(AlternateStemEnd, ClusterFirstThenLetter) {
    std::string s = cp("мост");
    // The return value is how many stem-final characters were replaced. ст is tried before its
    // last letter т, so мост gives мощ with 2, not мосч.
    EXPECT_EQ(alternateStemEnd(s), 2u);
    EXPECT_EQ(u8(s), "мощ");
    s = cp("друг");
    EXPECT_EQ(alternateStemEnd(s), 1u);
    EXPECT_EQ(u8(s), "друж");
    s = cp("люб");
    EXPECT_EQ(alternateStemEnd(s), 1u);
    // The count is of letters removed, not added: б becomes бл', three bytes, yet 1 is returned.
    EXPECT_EQ(u8(s), "любл'");
    s = cp("сон");
    EXPECT_EQ(alternateStemEnd(s), 0u);
    EXPECT_EQ(u8(s), "сон");
    s = "";
    // An empty stem has nothing to alternate, so it returns 0.
    EXPECT_EQ(alternateStemEnd(s), 0u);
}

}  // namespace
}  // namespace nerq::text
