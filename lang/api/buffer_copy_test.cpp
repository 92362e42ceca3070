/*
 * Checks both copy helpers on buffers pre-filled with '#', so any byte a call left untouched still
 * shows '#', and a buffer that is all '#' proves that nothing was written, not even a zero.
 */
#include "lang/api/buffer_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace nerq::api {
namespace {

// What a call left in a 16-byte buffer pre-filled with '#'.
std::string afterBounded(std::int32_t n, std::string_view text) {
    std::string buffer(16, '#');
    boundedCopy(buffer.data(), n, text);
    return buffer;
}

TEST(BoundedCopy, WritesAtMostNCharactersAndATerminator) {
    EXPECT_EQ(afterBounded(3, "abcdef"), std::string("abc\0############", 16));
    EXPECT_EQ(afterBounded(10, "ab"), std::string("ab\0#############", 16));
    // n = 0 still writes the terminator at dest[0].
    EXPECT_EQ(afterBounded(0, "ab"), std::string("\0###############", 16));
    EXPECT_EQ(afterBounded(-1, "ab"), std::string(16, '#'));
    // There is no expectation here: the call only has to return for a null buffer.
    boundedCopy(nullptr, 5, "ab");  // survives
}

struct AppendCase {
    std::int32_t capacity;
    std::string text;
    std::string written;  // buffer prefix after the call
    std::int32_t remaining;
};

TEST(AppendBuffer, CapacityCountsTheTerminator) {
    // Each case gives the prefix written and the capacity left; for example, capacity 4 with
    // "abcdef" copies 3 characters and leaves 4 - 3 = 1.
    const AppendCase cases[] = {
        {10, "abc", std::string("abc\0#", 5), 7},
        {4, "abcdef", std::string("abc\0#", 5), 1},
        {3, "abc", std::string("ab\0#", 4), 1},    // L == C: C - 1 characters
        {2, "\r\n", std::string("\r\0#", 3), 1},
        {1, "abc", "#", 1},                          // nothing at all, not even a zero
        {1, "", std::string("\0#", 2), 1},
        {0, "", "#", 0},
        {-5, "abc", "#", -5},
    };
    for (const AppendCase& c : cases) {
        std::string buffer(16, '#');
        AppendBuffer append(buffer.data(), c.capacity);
        append.append(c.text);
        EXPECT_EQ(buffer.substr(0, c.written.size()), c.written) << c.capacity << " " << c.text;
        EXPECT_EQ(append.capacity(), c.remaining) << c.capacity << " " << c.text;
    }
}

TEST(AppendBuffer, ConsecutiveAppendsContinueWhereTheLastStopped) {
    std::string buffer(16, '#');
    AppendBuffer append(buffer.data(), 6);
    // With capacity 6, "ab" leaves 4, "cd" leaves 2, and "ef" fits only 'e', leaving 1, so the
    // buffer holds "abcde" and a zero.
    append.append("ab");
    append.append("cd");
    append.append("ef");  // only one more character fits
    EXPECT_EQ(buffer.substr(0, 7), std::string("abcde\0#", 7));
    EXPECT_EQ(append.capacity(), 1);
}

TEST(AppendBuffer, TextIsCutAt65535Characters) {
    std::string buffer(70000, '#');
    AppendBuffer append(buffer.data(), 70000);
    // The 68000 characters are cut to kMaxAppend = 65535 before the capacity of 70000 applies, so
    // the zero lands at index 65535.
    EXPECT_EQ(append.append(std::string(68000, 'x')), 65535);
    EXPECT_EQ(buffer[65535], '\0');
}

}  // namespace
}  // namespace nerq::api
