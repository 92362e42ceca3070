/*
 * Checks that requestNumber finds every name at its own position and that key and keyName agree
 * with the table's order. It also checks that names outside the table give number 0: empty,
 * wrong-case, too long, padded or with odd bytes.
 */
#include "lang/dictionary/key_table.h"

#include <gtest/gtest.h>

namespace nerq::dictionary {
namespace {

TEST(KeyTable, EveryNameFindsItsOwnPosition) {
    for (std::size_t i = 1; i < kKeyCount; ++i) EXPECT_EQ(requestNumber(kKeyNames[i]), int(i)) << kKeyNames[i];
}

TEST(KeyTable, RangesAreSpelledOutInOrder) {
    EXPECT_EQ(key("F1") + 5, key("F6"));
    EXPECT_EQ(key("F6") + 1, key("FF"));
    EXPECT_EQ(key("ZZ9") + 1, key("ZZA"));
    // ZZD is the last name, so the table is filled exactly to kKeyCount.
    EXPECT_EQ(key("ZZD"), int(kKeyCount) - 1);
    EXPECT_EQ(requestNumber("~"), 1);
    EXPECT_EQ(requestNumber("\xB0"), 2);
    EXPECT_EQ(keyName(key("KU3")), "KU3");
}

TEST(KeyTable, NamesOutsideTheTableAreNumberZero) {
    using namespace std::string_view_literals;
    // The sv literals keep the embedded zero byte, so "D\0" is a two-byte name that packs apart
    // from "D" and is not found.
    for (const std::string_view name :
         {""sv, "ab1"sv, "AB7"sv, "ABCD"sv, "A "sv, " A"sv, "K0"sv, "ZZE"sv, "D\0"sv, "\xFF\xFF\xFF"sv})
        EXPECT_EQ(requestNumber(name), 0) << name;
    EXPECT_EQ(keyName(0), "");
    EXPECT_EQ(keyName(-1), "");
    EXPECT_EQ(keyName(int(kKeyCount)), "");
}

}  // namespace
}  // namespace nerq::dictionary
