/*
 * Checks every letter-class predicate over all 256 byte values against an explicit list of its
 * letters, so any byte a class gains or loses fails a test. The lists are written in UTF-8 and
 * turned into CP1251 bytes with cp. The Cyrillic range, the capitals, the vowel/consonant split,
 * the Western letters and the soft-partner map are checked the same exhaustive way.
 */
#include "common/text/letter_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>
#include <string>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;

// Pairs a predicate with the complete set of bytes it must accept; the test expects it to reject
// every other byte value.
struct ClassCase {
    const char* name;
    std::function<bool(char)> test;
    const char* lettersUtf8;  // every byte of the class, nothing else
};

// The set of byte values in s; a repeated letter collapses to one member.
std::set<unsigned char> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Ё and ё followed by every byte from 0xC0 to 0xFF, which is the whole set isCyrLetter must
// accept.
std::string cyrillicRange() {
    std::string s = "\xA8\xB8";
    for (int b = 0xC0; b < 0x100; ++b) s += char(b);
    return s;
}

// Ё followed by 0xC0..0xDF, the capitals А..Я.
std::string capitalsOnly() {
    std::string s = "\xA8";
    for (int b = 0xC0; b < 0xE0; ++b) s += char(b);
    return s;
}

TEST(LetterClass, EveryClassHoldsExactlyItsLetters) {
    const std::string consonants =
        cp("БВГДЖЗЙКЛМНПРСТФХЦЧШЩЪЬбвгджзйклмнпрстфхцчшщъь");
    const std::vector<ClassCase> cases = {
        {"vowel", isVowel, "ЁёАЕИОУЫЭЮЯаеиоуыэюя"},
        {"consonant proper", isConsonantProper, "БВГДЖЗЙКЛМНПРСТФХЦЧШЩбвгджзйклмнпрстфхцчшщ"},
        {"velar", isVelar, "гкх"},
        {"sonorant", isSonorant, "мнлрйМНЛРЙ"},
        {"obstruent", isObstruent, "пткбдгвфсзшжщхчцПТКБДГВФСЗШЖЩХЧЦ"},
        {"iotated vowel", isIotatedVowel, "ЁёЕИЮЯеиюя"},
        {"non-iotated vowel and и", isPlainVowelOrI, "АИОУЫЭаиоуыэ"},
        {"hard-series vowel", isHardVowel, "АОУЫЭаоуыэ"},
        {"hushing or ц", isHushingOrTs, "ЖЦЧШЩжцчшщ"},
    };
    for (const ClassCase& c : cases) {
        const std::set<unsigned char> members = bytesOf(cp(c.lettersUtf8));
        for (int b = 0; b < 256; ++b)
            EXPECT_EQ(c.test(char(b)), members.count(static_cast<unsigned char>(b)) == 1)
                << c.name << ", byte " << b;
    }
    // isConsonant is checked apart from the table because its set also holds Ъ Ь ъ ь, which the
    // consonant-proper list leaves out.
    const std::set<unsigned char> consonantSet = bytesOf(consonants);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(isConsonant(char(b)), consonantSet.count(static_cast<unsigned char>(b)) == 1) << "byte " << b;
}

TEST(LetterClass, CyrillicLettersAndCapitals) {
    const std::set<unsigned char> letters = bytesOf(cyrillicRange());
    const std::set<unsigned char> capitals = bytesOf(capitalsOnly());
    for (int b = 0; b < 256; ++b) {
        const auto u = static_cast<unsigned char>(b);
        EXPECT_EQ(isCyrLetter(char(b)), letters.count(u) == 1) << "byte " << b;
        EXPECT_EQ(isCyrCapital(char(b)), capitals.count(u) == 1) << "byte " << b;
        // isCapital must accept exactly the Cyrillic capitals plus ASCII A..Z; small ASCII letters
        // are rejected.
        EXPECT_EQ(isCapital(char(b)), capitals.count(u) == 1 || (b >= 'A' && b <= 'Z')) << "byte " << b;
    }
}

// Every Cyrillic letter must be exactly one of vowel or consonant, and no other byte may be
// either.
TEST(LetterClass, VowelsAndConsonantsSplitTheCyrillicLetters) {
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        if (isCyrLetter(c))
            EXPECT_NE(isVowel(c), isConsonant(c)) << "byte " << b;
        else
            EXPECT_FALSE(isVowel(c) || isConsonant(c)) << "byte " << b;
    }
}

TEST(LetterClass, WesternLetters) {
    for (int b = 0; b < 256; ++b) {
        const bool expected = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || b == 0x8A ||
                              b == 0x9A || b == 0x8C || b == 0x9C || b == 0x8E || b == 0x9E || b == 0x9F;
        EXPECT_EQ(isWesternLetter(char(b)), expected) << "byte " << b;
    }
}

// Each hard vowel must map to the soft vowel at the same position. Every other byte, soft vowels
// included, must map to itself.
TEST(SoftPartner, HardVowelsPairWithSoftOnes) {
    const std::string hard = cp("аэыоуАЭЫОУ");
    const std::string soft = cp("яеиёюЯЕИЁЮ");
    for (std::size_t i = 0; i < hard.size(); ++i) { EXPECT_EQ(softPartner(hard[i]), soft[i]) << i; }
    for (int b = 0; b < 256; ++b)
        if (hard.find(char(b)) == std::string::npos) { EXPECT_EQ(softPartner(char(b)), char(b)) << "byte " << b; }
}

}  // namespace
}  // namespace nerq::text
