/*
 * Checks reverseKey on CP1251 keys: letters reverse within each part, while control words with
 * their blank, escaped backslashes, trailing parenthesised glosses and the 0x03 and CR separators
 * keep their places, and a NUL ends the key.
 */
#include "common/text/key_reverse.h"

#include <gtest/gtest.h>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;
using testing::u8;

// A closing bracket with no opening one is no gloss, so "дом)" reverses to ")мод".
TEST(ReverseKey, ReversesLettersButNotControlWordsOrGlosses) {
    struct Case {
        const char* key;
        const char* reversed;
    } const cases[] = {
        {"дом", "мод"},
        {"фит\\acu а", "а\\acu тиф"},
        {"\\cchs204 дом", "мод\\cchs204 "},
        {"дом (сущ.)", "мод (сущ.)"},
        {"дом  (а (б))", "мод  (а (б))"},
        {"дом)", ")мод"},
        {"ав\x03гд\rеж", "ва\x03дг\rже"},
        {"a\\\\b", "b\\\\a"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(u8(reverseKey(cp(c.key))), c.reversed) << c.key;
}

// The string is built with an explicit length so the NUL and the bytes after it reach reverseKey.
TEST(ReverseKey, StopsAtNul) { EXPECT_EQ(reverseKey(std::string("ab\0cd", 5)), "ba"); }

}  // namespace
}  // namespace nerq::text
