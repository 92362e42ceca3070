/*
 * Checks that each of the four names gives a non-empty, even-length buffer shorter than a second
 * and unlike the others, that case is ignored and that an unknown name gives nothing.
 */
#include <gtest/gtest.h>

#include "apps/testara/built_in_sounds.h"

namespace nerq::testara {
namespace {

TEST(BuiltInSounds, FourShortDistinctSounds) {
    const char* names[] = {"OK", "ERROR", "BREAK", "TIMEOVER"};
    for (const char* name : names) {
        const audio::Bytes pcm = builtInSound(name);
        ASSERT_FALSE(pcm.empty()) << name;
        EXPECT_EQ(pcm.size() % 2, 0u) << name;
        // One second of 16-bit mono is kBuiltInRate * 2 bytes.
        EXPECT_LT(pcm.size(), kBuiltInRate * 2u) << name << " lasts less than a second";
        for (const char* other : names)
            if (other != name) {
                EXPECT_NE(pcm, builtInSound(other)) << name << " " << other;
            }
    }
    EXPECT_EQ(builtInSound("ok"), builtInSound("OK"));
    EXPECT_TRUE(builtInSound("FANFARE").empty());
}

}  // namespace
}  // namespace nerq::testara
