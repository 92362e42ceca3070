/*
 * Checks that PhraseSounds, a flat numbering of every sound in a word list, answers each neighbour
 * query the same way as a reference worked out only from which word each sound belongs to. listOf
 * builds a word list from shapes, expectedFor flattens it into that word-of-each-sound table, and
 * expectNeighbours compares every query of the view with the reference for each sound index, plus
 * npos input. The cases cover bound words, a word with no sounds, a view rebuilt after sounds
 * shrink, and random lists.
 */
#include "lang/transcription/phrase_sounds.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

// A word list of words with the given numbers of sounds per syllable and binding bits.
struct WordShape {
    std::vector<std::size_t> syllables;
    unsigned binding = 0;
};

// Each shape gives one word, and each number resizes one syllable's sounds, so only the counts and
// the binding bits matter to the view.
TWordList listOf(const std::vector<WordShape>& shapes) {
    TWordList list;
    for (const WordShape& shape : shapes) {
        TWord& word = list.words.emplace_back();
        word.binding = shape.binding;
        for (const std::size_t sounds : shape.syllables) word.syllables.emplace_back().sounds.resize(sounds);
    }
    return list;
}

// The neighbours as the word list defines them, worked out from the word of each sound.
struct Expected {
    std::vector<std::size_t> wordOf;
    // Read by joined for boundJunction, so the list must outlive the Expected built on it.
    const TWordList* list;

    bool joined(std::size_t left, std::size_t right) const {
        const std::size_t a = wordOf[left];
        const std::size_t b = wordOf[right];
        // Adjacent words count only when b is exactly a + 1: if word 1 has no sounds, sounds of
        // words 0 and 2 meet with b == a + 2 and are not joined, whatever the junction bits.
        return a == b || (b == a + 1 && list->boundJunction(a));
    }
    // The bound check comes first, so the last sound gets npos and wordOf is never read past its
    // end.
    std::size_t nextBound(std::size_t i) const { return i + 1 < wordOf.size() && joined(i, i + 1) ? i + 1 : npos; }
    std::size_t previousBound(std::size_t i) const { return i > 0 && joined(i - 1, i) ? i - 1 : npos; }
    std::size_t nextInWord(std::size_t i) const {
        return i + 1 < wordOf.size() && wordOf[i + 1] == wordOf[i] ? i + 1 : npos;
    }
    std::size_t previousInWord(std::size_t i) const { return i > 0 && wordOf[i - 1] == wordOf[i] ? i - 1 : npos; }
    bool firstInWord(std::size_t i) const { return i == 0 || wordOf[i - 1] != wordOf[i]; }
    bool lastInWord(std::size_t i) const { return i + 1 == wordOf.size() || wordOf[i + 1] != wordOf[i]; }
};

// Sounds are numbered word by word, syllable by syllable, so a word without sounds adds nothing
// and its index never appears in wordOf.
Expected expectedFor(const TWordList& list) {
    Expected expected{{}, &list};
    for (std::size_t w = 0; w < list.words.size(); ++w)
        for (const TSyllable& syllable : list.words[w].syllables)
            expected.wordOf.insert(expected.wordOf.end(), syllable.sounds.size(), w);
    return expected;
}

void expectNeighbours(const TWordList& list, const PhraseSounds& view) {
    const Expected expected = expectedFor(list);
    // ASSERT stops the test on a size mismatch, so that the loop never indexes wordOf past its
    // end.
    ASSERT_EQ(view.size(), expected.wordOf.size());
    for (std::size_t i = 0; i < view.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.wordIndex(i), expected.wordOf[i]);
        EXPECT_EQ(view.nextBound(i), expected.nextBound(i));
        EXPECT_EQ(view.previousBound(i), expected.previousBound(i));
        EXPECT_EQ(view.nextInWord(i), expected.nextInWord(i));
        EXPECT_EQ(view.previousInWord(i), expected.previousInWord(i));
        EXPECT_EQ(view.firstInWord(i), expected.firstInWord(i));
        EXPECT_EQ(view.lastInWord(i), expected.lastInWord(i));
    }
    EXPECT_EQ(view.nextBound(npos), npos);
    EXPECT_EQ(view.nextInWord(npos), npos);
    EXPECT_EQ(view.previousBound(npos), npos);
    EXPECT_EQ(view.previousInWord(npos), npos);
}

TEST(PhraseSounds, NeighboursAcrossSyllablesAndBoundWords) {
    // в + окне (proclitic), a free word, then же leaning on it, then a lone word of one sound.
    TWordList list = listOf({{{1}, kBoundToNext}, {{1, 2, 2}}, {{3, 1}}, {{2}, kBoundToPrevious}, {{1}}});
    const PhraseSounds view(list);
    expectNeighbours(list, view);
    EXPECT_EQ(view.nextBound(0), 1u);    // the proclitic runs on into its word
    EXPECT_EQ(view.nextBound(5), npos);  // a free junction stops
    EXPECT_EQ(view.nextBound(9), 10u);   // the enclitic is joined to the word before it
    EXPECT_EQ(view.nextBound(11), npos);
}

TEST(PhraseSounds, WordWithoutSoundsBreaksTheJunction) {
    // The middle word lost its sounds: the bound words around it are not neighbours.
    TWordList list = listOf({{{2}, kBoundToNext}, {{}, kBoundToNext}, {{2}}});
    list.words[1].syllables.clear();
    const PhraseSounds view(list);
    expectNeighbours(list, view);
    // Sound 1 ends word 0 and sound 2 starts word 2, and word 1 has no first sound at all.
    EXPECT_EQ(view.nextBound(1), npos);
    EXPECT_EQ(view.firstOfWord(1), npos);
}

TEST(PhraseSounds, RebuiltViewFollowsRemovedSounds) {
    TWordList list = listOf({{{2, 2}, kBoundToNext}, {{2}}});
    PhraseSounds view(list);
    list.words[0].syllables[1].sounds.resize(1);
    list.words[1].syllables[0].sounds.resize(1);
    // The view keeps the layout it was built from, so after the resizes it must be rebuilt: word 0
    // now holds sounds 0 to 2 and word 1 holds sound 3.
    view.rebuild(list);
    expectNeighbours(list, view);
    EXPECT_TRUE(view.lastInWord(2));
    EXPECT_EQ(view.nextBound(2), 3u);
}

TEST(PhraseSounds, RandomListsMatchTheirWords) {
    // A fixed seed keeps the 300 random lists the same on each run.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<WordShape> shapes(1 + random() % 6);
        for (WordShape& shape : shapes) {
            // Counts from 0 include words with no syllables and syllables with no sounds, and the
            // binding takes each of the values 0 to 3.
            shape.syllables.resize(random() % 4);
            for (std::size_t& sounds : shape.syllables) sounds = random() % 4;
            shape.binding = unsigned(random() % 4);
        }
        TWordList list = listOf(shapes);
        const PhraseSounds view(list);
        expectNeighbours(list, view);
    }
}

}  // namespace
}  // namespace nerq::transcription
