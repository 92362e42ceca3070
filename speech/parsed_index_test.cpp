#include "speech/parsed_index.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "speech/accent_key.h"
#include "speech/dictionary_format.h"
#include "speech/key_text.h"

namespace nerq::speech {
namespace {

// Exact look-ups compare only keys with the same base letters; that is right only if keys that
// compare equal always have the same base letters, under every option the look-up uses.
TEST(BaseLetters, KeysThatCompareEqualHaveTheSameBaseLetters) {
    const std::vector<std::string> pieces{
        keyFromUtf8("е", 204), keyFromUtf8("ё", 204), keyFromUtf8("Е", 204), keyFromUtf8("Ё", 204),
        keyFromUtf8("дом", 204), keyFromUtf8("ДОМ", 204), "a", "A", "\xE4", "\xC4", "\\acu ", "\\gra ", "\\dot ",
        " ", "-", "(", ")", "(x)", "'", "\"", ".", ",", "\\cchs0 ", "\\cchs204 ", "%", "1", "\x97", "\xB6"};
    std::mt19937 random(3);
    const auto makeKey = [&] {
        std::string key;
        for (int n = 1 + int(random() % 5); n > 0; --n) key += pieces[random() % pieces.size()];
        return key;
    };
    const unsigned optionSets[] = {0, text::key_option::kGraveAsAcute, text::key_option::kNoCaseLevel,
                                   text::key_option::kGraveAsAcute | text::key_option::kNoCaseLevel};
    int equalPairs = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::string a = makeKey(), b = makeKey();
        const int ca = (random() & 1) ? 204 : 0, cb = (random() & 1) ? 204 : 0;
        for (const unsigned options : optionSets) {
            if (text::compareKeys(a, b, ca, options, cb) != 0) continue;
            ++equalPairs;
            ASSERT_EQ(baseLetters(a, ca), baseLetters(b, cb)) << a << " | " << b << " options " << options;
        }
    }
    EXPECT_GT(equalPairs, 1000);  // the property was put to the test
}

TEST(ParsedIndex, KeepsTheEntriesBeforeAnUnreadableOneAndWhatReadingItRaised) {
    audio::TAudioSeg seg;
    seg.headerSize = kShortHeaderSize;
    seg.key = "ab";
    const std::string one = encodeEntry(seg);
    seg.key = "cd";
    const std::string two = encodeEntry(seg);
    const auto index = parseIndex(one + two.substr(0, two.size() - 1));
    ASSERT_EQ(index->entries.size(), 1u);
    EXPECT_EQ(index->entries[0].end, one.size());
    ASSERT_TRUE(index->error);
    EXPECT_EQ(*index->error, "readPronDictEntryM 3");
}

}  // namespace
}  // namespace nerq::speech
