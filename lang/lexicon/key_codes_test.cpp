/*
 * Checks the key table both ways: known keys get their table places regardless of ASCII case, and
 * unknown keys give 0. Numbers outside 1..255 give an empty name, and each number names one
 * distinct key of at most three characters.
 */
#include "lang/lexicon/key_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace nerq::lexicon {
namespace {

TEST(KeyCodes, NumbersFollowTheTable) {
    EXPECT_EQ(keyCode("~"), 1);
    EXPECT_EQ(keyCode("\xB0"), 2);
    EXPECT_EQ(keyCode("A"), 3);
    EXPECT_EQ(keyCode("ZZD"), 255);
    EXPECT_EQ(keyCode("d"), keyCode("D"));
    EXPECT_EQ(keyName(keyCode("K3")), "K3");
    // VK and ZV are extra keys outside the table, so they too number 0.
    for (const char* unknown : {"", "VK", "ZV", "K7", "ABCD", "F7", "?"}) EXPECT_EQ(keyCode(unknown), 0) << unknown;
    EXPECT_EQ(keyName(0), "");
    EXPECT_EQ(keyName(256), "");
    EXPECT_EQ(keyName(-1), "");
    EXPECT_TRUE(isExtraKey("SST"));
    EXPECT_FALSE(isExtraKey("SY"));
}

TEST(KeyCodes, EveryNumberHasOneKeyAndBack) {
    std::set<std::string> seen;
    for (int code = 1; code < kKeyCodeCount; ++code) {
        const std::string key(keyName(code));
        ASSERT_FALSE(key.empty()) << code;
        EXPECT_LE(key.size(), 3u) << key;
        EXPECT_TRUE(seen.insert(key).second) << key;
        EXPECT_EQ(keyCode(key), code) << key;
    }
}

}  // namespace
}  // namespace nerq::lexicon
