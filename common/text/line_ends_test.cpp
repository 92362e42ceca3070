/*
 * Covers a CR LF pair, a lone CR, an LF followed by a final lone CR giving two LFs, and empty
 * input.
 */
#include "common/text/line_ends.h"

#include <gtest/gtest.h>

namespace nerq::text {
namespace {

TEST(UnixLineEnds, CrLfAndLoneCrBecomeLf) {
    EXPECT_EQ(unixLineEnds("a\r\nb\rc\n\r"), "a\nb\nc\n\n");
    EXPECT_EQ(unixLineEnds("/nix.wav\rist nicht auffindbar"), "/nix.wav\nist nicht auffindbar");
    EXPECT_EQ(unixLineEnds(""), "");
}

}  // namespace
}  // namespace nerq::text
