/*
 * Feeds the name text and the stem join with seeded random input built from pieces the generator
 * reacts to, mixed with arbitrary bytes. RandomText makes the strings, and RandomSections answers
 * for the names and stems sections. Each round builds fresh lists and data, so a test fails only
 * on a crash or a broken check. Fixed seeds make every run repeat the same inputs.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lang/names/name_text.h"
#include "lang/names/stem_join.h"

namespace nerq::names {
namespace {

// Bytes that mean something to the generator, mixed with any byte at all.
class RandomText {
public:
    explicit RandomText(unsigned seed) : random_(seed) {}

    std::string text(std::size_t maxLength) {
        std::string out;
        // Pieces are appended whole, so a piece of up to five bytes can carry the text up to four
        // bytes past the chosen length.
        const std::size_t length = pick(maxLength + 1);
        while (out.size() < length) out += piece();
        return out;
    }
    // Uniform over 0..n-1. Every call passes n of at least 1, since n - 1 would wrap for zero.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

private:
    std::string piece() {
        static const std::vector<std::string> pieces = {
            "(", ")", ",", " ", "#", "v", "j", "'", "_", "%", "~", ":", "\\acu ", "\\gra ", "\\dot ", "\\obl ", "\\",
            "1", "2", "k", "K", ".", "\xB0", "\xC5", "\xCE", "\xE0", "\xE5", "\xEE", "\xF3", "\xE3", "\xEA", "\xF5",
            "\xEB", "\xED", "\xF0", "\xF8", "\xF7", "\xF9", "\xFC", "\xB8", "\xA8", "\xC0", "\x19", std::string(1, '\0')};
        // One piece in eight is a single byte of any value, including bytes not in the list.
        if (pick(8) == 0) return std::string(1, char(pick(256)));
        return pieces[pick(pieces.size())];
    }

    std::mt19937 random_;
};

// Every section exists: each key gives a random value until the section has used its number of keys.
class RandomSections : public NameSections {
public:
    RandomSections(RandomText& random, std::size_t keys, std::size_t maxLength)
        : random_(random), keys_(keys), maxLength_(maxLength) {}
    // The key is ignored. A new section restarts the count, and once keys_ values are given the
    // result is empty, which ends nameText's A to Z loop for names.
    std::string value(std::string_view section, std::string_view) override {
        if (section != section_) {
            section_ = section;
            used_ = 0;
        }
        if (used_ >= keys_) return {};
        ++used_;
        return random_.text(maxLength_);
    }

private:
    RandomText& random_;
    std::size_t keys_, maxLength_, used_ = 0;
    std::string section_;
};

// Each of the seven letters is included with even chance, giving any of the 128 combinations.
std::string options(RandomText& random) {
    std::string letters;
    for (char c : std::string("rmhicpz"))
        if (random.pick(2) == 0) letters += c;
    return letters;
}

TEST(NameRandom, AnyNameAndAnyDataGiveAText) {
    RandomText random(20240611);
    // Each of the 400 rounds makes six random key=value lines for each suffix list.
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> descriptions, chains, notes;
        for (int i = 0; i < 6; ++i) {
            descriptions.push_back(random.text(8) + "=" + random.text(12));
            chains.push_back(random.text(4) + "=" + random.text(20));
            notes.push_back(random.text(4) + "=" + random.text(12));
        }
        RandomSections names(random, 1 + random.pick(3), 150);
        // Every fiftieth round allows stem values of up to 100,000 bytes, to reach the long-input
        // paths.
        RandomSections stems(random, 1 + random.pick(6), round % 50 == 0 ? 100000 : 120);
        NameData data{names, stems, {descriptions, chains, notes}};
        // Every fortieth round uses a name of up to 5000 bytes.
        const std::string name = random.text(round % 40 == 0 ? 5000 : 60);
        const std::string text = nameText(name, options(random), data);
        // The text always opens with the name as given.
        EXPECT_TRUE(text.starts_with(name) || text.starts_with("\\cchs204 " + name));
    }
}

TEST(NameRandom, JoinAcceptsAnyBytes) {
    RandomText random(7);
    for (int round = 0; round < 20000; ++round) {
        TTailDescription tail;
        // About one tail in three asks for the fill vowel, and half set noAlternation.
        tail.vowel = random.pick(3) == 0 ? kFillVowelE : ' ';
        tail.noAlternation = random.pick(2) == 0;
        const std::string stem = random.text(12);
        // Both stem and ending are random, so the join must cope with any bytes in either part.
        const JoinedVariant joined = joinStemAndEnding(stem, random.text(12), tail);
        // At most a stress mark and one letter are added to a stem.
        EXPECT_LE(joined.stem.size(), stem.size() + 6) << stem;
    }
}

}  // namespace
}  // namespace nerq::names
