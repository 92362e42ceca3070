/*
 * Checks the ordering rules of addToHistory, the 40-item cap, the stored string in both
 * directions, and a round trip through a temporary registry.
 */
#include "widgets/history_list.h"

#include <gtest/gtest.h>

#include "common/env/settings.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::widgets {
namespace {

using Items = std::vector<std::string>;

TEST(HistoryList, ANewTextGoesToTheTop) {
    Items items{"b", "a"};
    addToHistory(items, "c");
    EXPECT_EQ(items, (Items{"c", "b", "a"}));
}

TEST(HistoryList, AKnownTextMovesToTheTop) {
    Items items{"c", "b", "a"};
    addToHistory(items, "a");
    EXPECT_EQ(items, (Items{"a", "c", "b"}));
}

// Only the top item is compared with the text minus its last character, and only to drop that one
// item.
TEST(HistoryList, TheSameEntryOneKeystrokeShorterIsReplaced) {
    Items items{"hall", "x"};
    addToHistory(items, "hallo");
    EXPECT_EQ(items, (Items{"hallo", "x"}));
    addToHistory(items, "x");  // "x" without its last character is not "hallo"
    EXPECT_EQ(items, (Items{"x", "hallo"}));
}

// Forty adds fill the list exactly; the forty-first pushes the oldest, "text 1", off the end.
TEST(HistoryList, The41stTextDropsTheOldest) {
    Items items;
    for (int i = 1; i <= 40; ++i) addToHistory(items, "text " + std::to_string(i));
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(items.back(), "text 1");
    addToHistory(items, "text 41");
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(items.front(), "text 41");
    EXPECT_EQ(items.back(), "text 2");
}

// An empty first item still gets its separator, so the string starts with CR LF.
TEST(HistoryList, StoredForm) {
    struct Case {
        Items items;
        std::string stored;
    };
    for (const auto& [items, stored] : std::initializer_list<Case>{
             {{"a", "b"}, "a\r\nb"},
             {{"one\rtwo"}, "one\xB6two"},
             {{"one\r\ntwo", "x"}, "one\xB6\xB6two\r\nx"},
             {{"", "b"}, "\r\nb"},
             {{}, ""}}) {
        EXPECT_EQ(packHistory(items), stored);
    }
}

// Trailing and repeated breaks and lone LF or CR all split items, and the blank items they would
// make are dropped.
TEST(HistoryList, ReadBack) {
    struct Case {
        std::string stored;
        Items items;
    };
    for (const auto& [stored, items] : std::initializer_list<Case>{
             {"a\r\nb", {"a", "b"}},
             {"a\r\nb\r\n", {"a", "b"}},
             {"one\xB6\xB6two\r\nx", {"one\r\ntwo", "x"}},
             {"one\xB6two", {"one\xB6two"}},  // a lone CR was stored as one "¶" and stays so
             {"a\r\n\r\n\r\nb", {"a", "b"}},
             {"\r\nb", {"", "b"}},          // the first item may be empty
             {"a\nb\rc", {"a", "b", "c"}},
             {"", {}}}) {
        EXPECT_EQ(unpackHistory(stored), items) << stored;
    }
}

TEST(HistoryList, LineBreaksSurviveTheRegistry) {
    // The folder gives this test a registry of its own, so the places it writes start empty.
    registry::testing::RegistryTestFolder folder;
    const Items items{"erste Zeile\r\nzweite Zeile", "\xE4\xEE\xEC", "x"};
    saveHistory("Test\\HistEdit", items);
    EXPECT_EQ(env::readString("Test\\HistEdit", "Hist"), "erste Zeile\xB6\xB6zweite Zeile\r\n\xE4\xEE\xEC\r\nx");
    EXPECT_EQ(loadHistory("Test\\HistEdit"), items);
    // A place never written reads as an empty list.
    EXPECT_EQ(loadHistory("Test\\Nothing"), Items{});
}

}  // namespace
}  // namespace nerq::widgets
