/*
 * Checks SoundLetters against std::string built by the same appends and prepends: the count must
 * equal the string's length and the kept bytes its first kKept characters. The cases are one
 * letter and the empty value, merges shaped like affricates and geminates, runs around the point
 * where bytes stop being kept, and random merges from a fixed seed.
 */
#include "lang/transcription/sound_letters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace nerq::transcription {
namespace {

// Letters built from single letters by appending and prepending, next to the same steps on
// plain strings: the count is always the full one and the kept bytes are the string's start.
struct Built {
    SoundLetters letters;
    std::string full;
};

// front() is compared only for a non-empty string, since std::string::front on an empty string is
// undefined.
void expectSame(const Built& b) {
    EXPECT_EQ(b.letters.size(), b.full.size());
    EXPECT_EQ(std::string(b.letters.kept()), b.full.substr(0, SoundLetters::kKept)) << b.full;
    if (!b.full.empty()) {
        EXPECT_EQ(b.letters.front(), b.full.front());
    }
}

TEST(SoundLetters, OneLetter) {
    const SoundLetters s('a');
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(s.kept(), "a");
    EXPECT_TRUE(SoundLetters().empty());
    EXPECT_EQ(SoundLetters().kept(), "");
}

TEST(SoundLetters, MergesAsAffricatesAndGeminatesDo) {
    SoundLetters t('t');
    t.append(SoundLetters('\xFC'));
    t.append(SoundLetters('s'));
    EXPECT_EQ(t.kept(), "t\xFCs");
    SoundLetters taken('n');
    taken.append(SoundLetters('n'));
    SoundLetters last('n');
    // Prepending the two-letter run to a one-letter sound shifts its own byte back: "nn" before
    // "n" gives "nnn" with count 3.
    last.prepend(taken);
    EXPECT_EQ(last.kept(), "nnn");
    EXPECT_EQ(last.size(), 3u);
}

TEST(SoundLetters, LongRunsKeepTheirCountAndTheirStart) {
    // Lengths just below, at and above kKept, and three times it. At length 12 the appended run is
    // "abcdefghijkl" and keeps "abcdefghijk"; the prepended one is "lkjihgfedcba" and keeps
    // "lkjihgfedcb". The byte shifted past kKept is dropped while the count stays 12.
    for (const std::size_t length :
         {SoundLetters::kKept - 1, SoundLetters::kKept, SoundLetters::kKept + 1, 3 * SoundLetters::kKept}) {
        Built appended{SoundLetters('a'), "a"};
        Built prepended{SoundLetters('a'), "a"};
        for (std::size_t k = 1; k < length; ++k) {
            const char c = char('a' + k % 26);
            appended.letters.append(SoundLetters(c));
            appended.full += c;
            prepended.letters.prepend(SoundLetters(c));
            prepended.full.insert(prepended.full.begin(), c);
        }
        expectSame(appended);
        expectSame(prepended);
    }
}

// Random merges of merged letters, the way runs of sounds combine in a long text.
TEST(SoundLetters, RandomMergesMatchStrings) {
    std::mt19937 random(17);
    for (int round = 0; round < 2000; ++round) {
        std::vector<Built> pool;
        for (int k = 0; k < 6; ++k) {
            const char c = char('a' + random() % 26);
            pool.push_back({SoundLetters(c), std::string(1, c)});
        }
        for (int step = 0; step < 8; ++step) {
            Built& into = pool[random() % pool.size()];
            // A copy: into and from may be the same entry, and then the merge uses the value from
            // before the step, as the string side does.
            const Built from = pool[random() % pool.size()];
            if (random() % 2 == 0) {
                into.letters.append(from.letters);
                into.full += from.full;
            } else {
                into.letters.prepend(from.letters);
                into.full.insert(0, from.full);
            }
            expectSame(into);
        }
    }
}

}  // namespace
}  // namespace nerq::transcription
