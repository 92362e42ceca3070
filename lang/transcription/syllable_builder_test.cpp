#include "lang/transcription/syllable_builder.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;
using text::testing::u8;

// Syllables as "letters" with the stress mark, forced degree and flags; sounds with their
// length (":" long, "~" optionally long), "^" syllabic, "[" and "]" highlight start and end.
std::string described(const std::vector<TSyllable>& syllables) {
    std::string out;
    for (const TSyllable& s : syllables) {
        out += '(';
        for (const TPhonem& p : s.sounds) {
            if (p.highlightStart) out += '[';
            out += u8(std::string(p.letters.kept()));
            if (p.syllabic) out += '^';
            if (p.length == kLong) out += ':';
            if (p.length == kOptionallyLong) out += '~';
            if (p.highlightEnd) out += ']';
        }
        out += ' ' + std::to_string(s.stressMark) + std::to_string(s.forcedDegree);
        if (s.hyphenBoundary) out += '*';
        if (s.closed) out += '|';
        out += ')';
    }
    return out;
}

struct BuildCase {
    const char* text;  // prepared text; "|" is the boundary 0x16
    const char* expected;
};

TEST(SyllableBuilder, MarksGoToTheirSyllablesAndSounds) {
    const BuildCase cases[] = {
        {"фи|т\x19" "а", "(фи 00|)(та 20)"},
        {"\x1C" "ё|ж\x1A" "ик", "(ё 10|)(жик 30)"},    // a dot before ё: secondary stress
        {"ёл|ка", "(ёл 20|)(ка 00)"},                 // ё stresses itself
        {"ма1:|ма", "(ма: 02|)(ма 00)"},
        {"ма0|ма2", "(ма 03|)(ма 01)"},
        {"Ж(:)Ь|и", "(Ж~Ь 00|)(и 00)"},
        {"тр¤|", "(тр^ 00|)"},
        {"что*то", "(что 00*|)(то 00)"},
        {"д@1о|м@0а", "(д[о 00|)(м]а 00)"},
        {"д@1о|@0ма", "(д[о] 00|)(ма 00)"},          // an end marker after the boundary
        {"|\x19|ом", "(ом 20)"},                      // empty syllables vanish, the mark stays
        {"", ""},
    };
    for (const BuildCase& c : cases) {
        std::string text = cp(c.text);
        for (char& ch : text)
            if (ch == '|') ch = '\x16';
        EXPECT_EQ(described(buildSyllables(text)), c.expected) << c.text;
    }
}

// Each sound as its stress and "v" for a vowel, "-" for a consonant.
std::string stresses(const std::vector<TSyllable>& syllables) {
    std::string out;
    for (const TSyllable& s : syllables)
        for (const TPhonem& p : s.sounds) out += std::to_string(p.stress) + (p.vowel ? "v " : "- ");
    return out;
}

// A sound takes the stress mark read before it, a consonant none; a consonant marked syllabic
// is a vowel with the mark in force when it was read, also when the mark follows a boundary.
TEST(SyllableBuilder, VowelsAndSyllabicConsonantsCarryTheMarkReadBeforeThem) {
    const BuildCase cases[] = {
        {"т\x19" "ам", "0- 2v 0- "},
        {"р¤\x19" "ом", "0v 2v 0- "},
        {"\x19" "р¤", "2v "},
        {"\x19" "р|¤о", "2v 0v "},
        {"т\x1C" "р¤", "0- 1v "},
    };
    for (const BuildCase& c : cases) {
        std::string text = cp(c.text);
        for (char& ch : text)
            if (ch == '|') ch = '\x16';
        EXPECT_EQ(stresses(buildSyllables(text)), c.expected) << c.text;
    }
}

TEST(SyllableBuilder, SoundsGetTheirCodes) {
    const auto syllables = buildSyllables(cp("щЖЧЬ§%hJCq"));
    ASSERT_EQ(syllables.size(), 1u);
    std::string codes;
    for (const TPhonem& p : syllables[0].sounds) codes += char(p.code);
    EXPECT_EQ(codes, "\xE3\xC6\xE9\xB5\xA7%\xCFJC#");
    EXPECT_FALSE(syllables[0].sounds[0].vowel);
    EXPECT_TRUE(buildSyllables(cp("ы"))[0].sounds[0].vowel);
    EXPECT_EQ(buildSyllables(cp("ы"))[0].sounds[0].stress, kNoStress);
}

}  // namespace
}  // namespace nerq::transcription
