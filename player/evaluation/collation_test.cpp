/*
 * Checks the collation order: collationRank gives the 256 byte values distinct ranks, byte 0
 * having rank 0 and the highest rank being 255, and collate puts digits before letters, Latin
 * before Cyrillic forms, letters before punctuation, and a text before any longer text it begins.
 */
#include "player/evaluation/collation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/text/text_test_util.h"

namespace nerq::player::evaluation {
namespace {

using text::testing::cp;

TEST(Collation, EveryByteHasItsOwnRank) {
    std::set<int> ranks;
    for (int b = 0; b < 256; ++b) ranks.insert(collationRank(static_cast<char>(b)));
    EXPECT_EQ(ranks.size(), 256u);
    EXPECT_EQ(collationRank('\0'), 0);
    EXPECT_EQ(*ranks.rbegin(), 255);
}

TEST(Collation, LettersSideBySideDigitsFirstPunctuationLater) {
    EXPECT_LT(collate("9", "A"), 0);
    EXPECT_LT(collate("A", "a"), 0);
    EXPECT_LT(collate("a", cp("а")), 0);      // Latin a, then Cyrillic а
    EXPECT_LT(collate(cp("а"), "B"), 0);
    EXPECT_LT(collate("Z", "!"), 0);
    EXPECT_LT(collate("z", cp("Я")), 0);      // Cyrillic capitals come last
    EXPECT_LT(collate("\x20", "\xFF"), 0);
    EXPECT_LT(collate("\xFF", "0"), 0);
    // Equal ranks up to the end of the shorter text leave length to decide, so "HAU" sorts before
    // "HAUS".
    EXPECT_LT(collate("HAU", "HAUS"), 0);     // a prefix is smaller
    EXPECT_GT(collate("HAUS", "HAU"), 0);
    EXPECT_EQ(collate("HAUS", "HAUS"), 0);
    EXPECT_LT(collate("", "A"), 0);
}

}  // namespace
}  // namespace nerq::player::evaluation
