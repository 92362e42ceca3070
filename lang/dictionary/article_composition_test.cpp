/*
 * Checks compositionPattern against a table of compound types and headwords, including word-count
 * clamping and the hyphen fallbacks. Through evaluated SC requests, it also checks that a stored
 * SC wins over the derived pattern and that a single word gets none.
 */
#include "lang/dictionary/article_composition.h"

#include <gtest/gtest.h>

#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

TEST(Composition, PatternByCompoundTypeAndWords) {
    const struct {
        char type;
        const char* headword;
        const char* pattern;
    } cases[] = {
        {'D', "x", "&S1 &R"},
        {'1', "a b", "&1\\~/ &2"},
        {'2', "a-b", "&1-&2"},
        {'R', "ab", "&1&2"},
        {'A', "a b", "&A1 &S2"},
        {'A', "\xE6\xE5\xEB\\acu \xE5\xE7 \xE4\xEE\xF0\\acu \xEE\xE3", "&A1 &S2"},  // stress marks are no words
        {'A', "a b c d", "&A1 &A2 &A3 &S4"},
        {'A', "a b c d e f g", "&A1 &A2 &A3 &A4 &S5"},
        {'B', "a-b", "&S1-&I2"},
        {'C', "a b c", "&1 &2 &3"},
        {'L', "a b c", "&W1 &W2 &3"},
        {'E', "a b", "&1 &W2"},
        {'X', "a b c d e f", "&1 &W2 &W3 &W4 &W5 &W6"},
        {'F', "a", "&F1"},
        {'F', "a b c", "&F1 &V2 &C3"},
        {'K', "a b", "*"},
        {'M', "a b", "&A1 &S2"},
        {'N', "a b c", "&S1 &A2 &A3"},
        {'T', "a b", "&I1 &A2"},
        {'V', "a", "&1"},
        {'V', "a b c", "&2 &3 &1"},
        {'Z', "a b c", "&1 &W2 \\t(&gA2)\\b &3"},
        {'-', "a-b", "&S1-&S2"},
        {'-', "ab", "&S1&S2"},
    };
    // The streamed type and headword show which table row failed.
    for (const auto& c : cases) EXPECT_EQ(compositionPattern(c.type, c.headword), c.pattern) << c.type << " " << c.headword;
}

class CompositionEntries : public testing::ArticleEntries {};

TEST_F(CompositionEntries, StoredPatternOverridesAndSingleWordsHaveNone) {
    // The first entry's SC is the derived pattern, the second's is its stored SC unchanged, and
    // "дом", which has no V, gets an empty one.
    add("железная дорога", "W=SUB\nV=A");
    add("Нижний Новгород", "W=SUO\nV=A\nSC=&A1 &S2 (Stadt)");
    add("дом", "W=SUB");
    expectAnswers({
        {"железная дорога", "SC", "&A1 &S2"},
        {"Нижний Новгород", "SC", "&A1 &S2 (Stadt)"},
        {"дом", "SC", ""},
    });
}

}  // namespace
}  // namespace nerq::dictionary
