/*
 * Tests TextPattern through its public calls: find() over a table of search patterns with groups,
 * wildcards, marks and unusable forms; patterns long enough to need several 64-bit words;
 * findWord() and its delimiters; and matchesWhole(), where the wildcard characters are ordinary.
 * The bracketed notation in the strings goes through fromReadable before use.
 */
#include "player/evaluation/text_pattern.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/text_test_util.h"

namespace nerq::player::evaluation {
namespace {

using text::testing::fromReadable;

// One table row; start and end are checked only when both the row and the result say found, so
// rows without a match carry zeros there.
struct SearchCase {
    const char* pattern;  // "<01>" … "<04>" for the pattern characters
    const char* text;
    bool found;
    std::size_t start;  // 0-based, when found
    std::size_t end;
};

// For "ab<04>cd" in "xxabyyycd" the scan of the positions up to the mark ends at 4, so the match
// starts at 2, and the scan of all positions from there ends at 9.
TEST(PatternSearch, FindsTheFirstMatchWithGroupsAndWildcards) {
    const SearchCase cases[] = {
        {"haus", "das haus", true, 4, 8},
        {"haus", "das hau", false, 0, 0},
        {"h<01>ao<02>us", "ein hous", true, 4, 8},
        {"h<03>s", "hals has", true, 5, 8},
        {"<03><03>", "x", false, 0, 0},
        {"ab<04>cd", "xxabyyycd", true, 2, 9},
        {"ab<04>cd", "xxcdab", false, 0, 0},
        {"ab<04>", "xab", true, 1, 3},              // a mark on the last position adds nothing
        {"<04>ab", "xab", true, 1, 3},              // nothing before it: nothing to mark
        {"a<04>b<04>c", "a.c.b..c", true, 0, 8},
        {"ab<04>cd", "abxab_cd", true, 0, 8},       // starts at the first "ab"
        {"", "abc", false, 0, 0},
        {"<01><02>", "abc", false, 0, 0},           // an empty group matches nothing
        {"<01>ab", "ab", false, 0, 0},              // unbalanced
        {"a<02>", "a<02>", false, 0, 0},
        {"<01>a<01>b<02><02>", "a", false, 0, 0},   // nested
        {"<01>a<03><02>", "a", false, 0, 0},        // wildcard inside a group
        {"<01>a<04><02>", "a", false, 0, 0},
    };
    // A fresh pattern per row, so the masks built lazily on the first search belong to that row's
    // pattern alone.
    for (const SearchCase& c : cases) {
        const TextPattern p(fromReadable(c.pattern), TextPattern::Use::Search);
        const TextPattern::Match m = p.find(fromReadable(c.text));
        EXPECT_EQ(m.found, c.found) << c.pattern << " in " << c.text;
        if (m.found && c.found) {
            EXPECT_EQ(m.start, c.start) << c.pattern << " in " << c.text;
            EXPECT_EQ(m.end, c.end) << c.pattern << " in " << c.text;
        }
    }
}

// 151 positions need three 64-bit words, so the carry from one word into the next is exercised;
// with 202 text characters the match ends at 202 and starts at 51.
TEST(PatternSearch, LongPatternsUseSeveralWords) {
    std::string pattern(150, 'a');
    pattern[70] = '\x03';
    pattern += 'b';
    std::string text = "x" + std::string(200, 'a') + "b";
    const TextPattern p(pattern, TextPattern::Use::Search);
    const TextPattern::Match m = p.find(text);
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.end, text.size());
    EXPECT_EQ(m.start, text.size() - pattern.size());
    // The last position wants "b", so no scan can reach it now.
    text.back() = 'c';
    EXPECT_FALSE(p.find(text).found);
    // Longer than the text: no match, and no work.
    EXPECT_FALSE(TextPattern(std::string(1000, 'a'), TextPattern::Use::Search).find("aaa").found);
}

// In "haushaus (haus)" find() yields 0..4 (followed by "h"), then 4..8 (preceded by "s"), then
// 10..14 between "(" and ")", the one returned.
TEST(WordSearch, OnlyMatchesBetweenDelimitersCount) {
    const TextPattern haus("haus", TextPattern::Use::Search);
    EXPECT_FALSE(haus.findWord("haushalt").found);
    EXPECT_FALSE(haus.findWord("rathaus_x").found);
    const TextPattern::Match m = haus.findWord("haushaus (haus)");
    ASSERT_TRUE(m.found);
    EXPECT_EQ(m.start, 10u);
    EXPECT_TRUE(haus.findWord("haus").found);
    EXPECT_TRUE(haus.findWord("\"haus\"").found);
    // The search goes on behind the start of a match that is no word.
    EXPECT_TRUE(TextPattern("aa", TextPattern::Use::Search).findWord("aaa aa").found);
    for (const char d : std::string(" !?#$%&(){}[]+-*,.:;\"")) EXPECT_TRUE(isWordDelimiter(d)) << d;
    for (const char d : std::string("_/'\\<>=@a\x01")) EXPECT_FALSE(isWordDelimiter(d)) << d;
}

// Lengths must agree, so "mam" and "mamas" fail against four positions, while an empty pattern
// accepts the empty answer because both lengths are zero.
TEST(WholeMatch, GroupsStandForOneCharacterAndWildcardsAreOrdinary) {
    const TextPattern p(fromReadable("m<01>a<80><02>ma"), TextPattern::Use::Whole);
    EXPECT_TRUE(p.matchesWhole("mama"));
    EXPECT_TRUE(p.matchesWhole(fromReadable("m<80>ma")));
    EXPECT_FALSE(p.matchesWhole("mam"));
    EXPECT_FALSE(p.matchesWhole("mamas"));
    const TextPattern wild(fromReadable("a<03>"), TextPattern::Use::Whole);
    EXPECT_FALSE(wild.matchesWhole("ab"));
    EXPECT_TRUE(wild.matchesWhole(fromReadable("a<03>")));
    EXPECT_TRUE(TextPattern("", TextPattern::Use::Whole).matchesWhole(""));
    EXPECT_FALSE(TextPattern(fromReadable("<01>a"), TextPattern::Use::Whole).matchesWhole("a"));
}

}  // namespace
}  // namespace nerq::player::evaluation
