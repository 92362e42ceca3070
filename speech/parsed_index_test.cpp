#include "speech/parsed_index.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "platform/watch/watch_test_util.h"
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

// The cache answers from memory while the file stays as it is, and the next load after any
// change on disk (written over, replaced by a rename, deleted, made anew) gives the new entries.
TEST(IndexCache, TheNextLoadAfterAChangeOnDiskGivesTheNewEntries) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "nerq-index-cache-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/WB00.AIX";
    const auto writeKeys = [](const std::string& file, std::initializer_list<const char*> keys) {
        std::string data;
        for (const char* key : keys) {
            audio::TAudioSeg seg;
            seg.headerSize = kShortHeaderSize;
            seg.key = key;
            data += encodeEntry(seg);
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
        platform::testing::letTheWatchNotice();
    };
    const auto keys = [](const std::shared_ptr<const ParsedIndex>& index) {
        std::string out;
        if (!index) return std::string("nothing");
        for (const auto& entry : index->entries) out += entry.seg.key + " ";
        return out;
    };
    IndexCache cache;
    writeKeys(path, {"ab"});
    const auto first = cache.load(path);
    EXPECT_EQ(keys(first), "ab ");
    EXPECT_EQ(cache.load(path), first);  // unchanged: the same parsed index

    writeKeys(path, {"cd"});
    EXPECT_EQ(keys(cache.load(path)), "cd ");
    writeKeys(folder + "/new.tmp", {"ef", "gh"});
    fs::rename(folder + "/new.tmp", path);
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(keys(cache.load(path)), "ef gh ");
    fs::remove(path);
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(keys(cache.load(path)), "nothing");
    writeKeys(path, {"ij"});
    EXPECT_EQ(keys(cache.load(path)), "ij ");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace nerq::speech
