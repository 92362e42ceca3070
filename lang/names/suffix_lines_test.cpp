/*
 * Tests the suffix-list helpers on small lists of ASCII and CP1251 lines.
 */
#include "lang/names/suffix_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text/text_test_util.h"

namespace nerq::names {
namespace {

using text::testing::cp;

TEST(SuffixLines, ValueOfKeyIgnoresAsciiCase) {
    // "no equals" has no "=" and so never has a key, "=empty key" is found only by the empty key,
    // and "u=" gives the same empty result as a missing key.
    const std::vector<std::string> lines = {"no equals", "k=first", "K=second", "k1=chain", "=empty key", "u="};
    EXPECT_EQ(valueOfKey(lines, "k"), "first");
    EXPECT_EQ(valueOfKey(lines, "K"), "first");
    EXPECT_EQ(valueOfKey(lines, "K1"), "chain");
    EXPECT_EQ(valueOfKey(lines, "u"), "");
    EXPECT_EQ(valueOfKey(lines, "x"), "");
    EXPECT_EQ(valueOfKey(lines, "no equals"), "");
    EXPECT_EQ(valueOfKey(lines, ""), "empty key");
}

TEST(SuffixLines, KeyStartsWith) {
    EXPECT_TRUE(keyStartsWith("k1a", "k"));
    EXPECT_TRUE(keyStartsWith("K1a", "k1"));
    EXPECT_TRUE(keyStartsWith("k1a", "k1a"));
    EXPECT_FALSE(keyStartsWith("k1a", "k1ab"));
    EXPECT_FALSE(keyStartsWith("1k", "k"));
}

TEST(SuffixLines, SortedListOrderIgnoresCase) {
    std::vector<std::string> lines = {"u1=a", "k12_=b", "K1=c", "1=d", cp("я=e"), cp("Б=f"), "k1234=g"};
    // Upper-casing makes k and K equal, so "k1234=g" sorts before "k12_=b" only because '3' lies
    // below '_'; stable_sort keeps lines that compare equal in their input order.
    std::stable_sort(lines.begin(), lines.end(), lineLess);
    // "=" sorts before digits and letters: a code comes right before its longer codes.
    EXPECT_EQ(lines, (std::vector<std::string>{"1=d", "k1234=g", "k12_=b", "K1=c", "u1=a", cp("Б=f"), cp("я=e")}));
}

}  // namespace
}  // namespace nerq::names
