/*
 * Tests the key look-up of TPronDict against a small dictionary that is built anew in a temporary
 * folder from kWords before each test. A table-driven test covers exact, accent-tolerant,
 * case-insensitive and lower-bound look-ups, with and without a speaker. Further tests check what
 * LookupState records about the entry found, how continuation look-ups walk on within one index
 * file, and how a missing, truncated, emptied or unnamed file makes a look-up fail or raise. Every
 * look-up goes through the fixture's find, which encodes UTF-8 keys in their charset, decodes the
 * found key back, and gives "-" for no entry.
 */
#include "speech/lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text/nerq_error.h"
#include "platform/watch/watch_test_util.h"
#include "speech/dictionary_format.h"
#include "speech/index_file.h"
#include "speech/pron_dict.h"
#include "speech/pron_dict_test_util.h"

namespace nerq::speech {
namespace {

using namespace lookup_option;

// Each word gives its key, charset and speaker, as the cases below use them. "дом" appears twice,
// with speakers 0 and 1, so a look-up has to choose between them. "в\\gra ода" carries a grave
// mark in key form, and "ЕЛКА" is in upper case. ба, бу and бы lie together for the continuation
// tests. жук with speaker 3 is the case of a speaker in a later file.
const std::vector<test::Word> kWords{
    {"дом", 204, 0},  {"дом", 204, 1},       {"в\\gra ода", 204, 0}, {"да", 204, 0},
    {"ЕЛКА", 204, 0}, {"Haus", 0, 2},        {"ба", 204, 0},         {"бу", 204, 0},
    {"бы", 204, 0},   {"жук", 204, 3},
};

class Lookup : public ::testing::Test {
protected:
    // The files are built again for every test, so a test that deletes or overwrites an index file
    // leaves the other tests untouched.
    void SetUp() override { dict.setFileName(test::buildWords(folder, kWords)); }

    // The UTF-8 key of the entry found, or "-" for none.
    std::string find(const char* keyUtf8, int keyCharset, unsigned options, std::uint8_t speaker, int charset) {
        const std::string key = keyFromUtf8(keyUtf8, keyCharset);
        return find(key.c_str(), options, speaker, charset);
    }
    std::string find(const char* key, unsigned options, std::uint8_t speaker, int charset) {
        // The entry and state are fixture members, so a test can inspect them after the call. The
        // state also carries from one call to the next, which continuation look-ups need.
        if (!dict.lookup(key, entry, state, options, speaker, charset)) return "-";
        return keyToUtf8(entry.key, entry.charset);
    }

    stream::TestFolder folder;
    TPronDict dict;
    audio::TAudioSeg entry;
    // It is kept across find calls within one test. The continuation tests depend on the position
    // the previous look-up left in it.
    LookupState state;
};

// A found value of "-" means no entry is expected. foundSpeaker is checked only when an entry is
// found.
struct Case {
    const char* name;
    const char* keyUtf8;
    int keyCharset;  // the charset the key is written in
    unsigned options;
    std::uint8_t speaker;
    int charset;  // the charset the look-up asks for
    const char* found;
    int foundSpeaker;
};

TEST_F(Lookup, FindsEntriesAsTheTableSays) {
    const Case cases[] = {
        {"exact", "дом", 204, 0, kAnySpeaker, 204, "дом", 0},
        {"exact needs the charset", "ба", 204, 0, kAnySpeaker, 0, "-", 0},
        {"latin key asked as cyrillic", "Haus", 0, 0, kAnySpeaker, 204, "-", 0},
        {"speaker", "дом", 204, 0, 1, 204, "дом", 1},
        {"speaker without entry", "дом", 204, 0, 2, 204, "-", 0},
        {"speaker of a later file", "жук", 204, 0, 3, 204, "жук", 3},
        {"acute against grave, exact", "во\u0301да", 204, 0, kAnySpeaker, 204, "-", 0},
        {"acute against grave, tolerant", "во\u0301да", 204, kAccentTolerant, kAnySpeaker, 204, "в\\gra ода", 0},
        {"stressed monosyllable, exact", "да\u0301", 204, 0, kAnySpeaker, 204, "-", 0},
        {"stressed monosyllable, tolerant", "да\u0301", 204, kAccentTolerant, kAnySpeaker, 204, "да", 0},
        {"letter case, exact", "елка", 204, 0, kAnySpeaker, 204, "-", 0},
        {"letter case, tolerant", "елка", 204, kAccentTolerant | kCaseInsensitive, kAnySpeaker, 204, "ЕЛКА", 0},
        {"yo is no e", "ЁЛКА", 204, kAccentTolerant | kCaseInsensitive, kAnySpeaker, 204, "-", 0},
        {"latin exact", "Haus", 0, 0, kAnySpeaker, 0, "Haus", 2},
        {"latin case kept", "haus", 0, kAccentTolerant, kAnySpeaker, 0, "-", 0},
        {"latin case-insensitive", "haus", 0, kCaseInsensitive, kAnySpeaker, 0, "Haus", 2},
        {"lower bound equal", "ба", 204, kLowerBound, kAnySpeaker, 204, "ба", 0},
        {"lower bound between", "бб", 204, kLowerBound, kAnySpeaker, 204, "бу", 0},
        {"lower bound into the next file", "дп", 204, kLowerBound, kAnySpeaker, 204, "ЕЛКА", 0},
        {"lower bound with speaker", "дом", 204, kLowerBound, 1, 204, "дом", 1},
        {"lower bound after everything", "яяя", 204, kLowerBound, kAnySpeaker, 204, "-", 0},
        {"missing word", "кот", 204, 0, kAnySpeaker, 204, "-", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool none = std::string(c.found) == "-";
        // The found key as the index file gives it back, with its mark written as the entry has it.
        const int foundCharset = c.charset == 0 && !(c.options & kLowerBound) ? 0 : 204;
        // The expected key goes through the same encode and decode pair as find, so a mark written
        // in the table comes out in the same form as the key find returns.
        const std::string expected = none ? "-" : keyToUtf8(keyFromUtf8(c.found, foundCharset), foundCharset);
        EXPECT_EQ(find(c.keyUtf8, c.keyCharset, c.options, c.speaker, c.charset), expected);
        // The speaker is compared only after a hit, because a failed look-up leaves entry holding
        // whatever the previous case found.
        if (!none) {
            EXPECT_EQ(entry.speaker, c.foundSpeaker);
        }
    }
}

// The call goes straight to dict.lookup, because find would have to convert the key first.
TEST_F(Lookup, NullKeyIsNotFound) { EXPECT_FALSE(dict.lookup(nullptr, entry, state, 0, kAnySpeaker, 204)); }

// A hit names its file by index byte, and entryOffset is where the entry starts, since decoding
// there gives the same key. entryCount is the number of entries up to and including the one found.
// The continuation offset is just past the entry.
TEST_F(Lookup, StateNamesTheEntryInItsFile) {
    ASSERT_EQ(find("бы", 204, 0, kAnySpeaker, 204), "бы");
    EXPECT_EQ(state.indexByte, indexByteOfKey(keyFromUtf8("бы", 204), 204));
    const std::string data = readWholeFile(dict.indexPath(state.indexByte));
    std::size_t pos = state.entryOffset;
    const auto atOffset = decodeEntry(data, pos);
    ASSERT_TRUE(atOffset);
    EXPECT_EQ(atOffset->key, entry.key);
    EXPECT_EQ(state.entryCount, readIndexEntries(data.substr(0, pos)).size());
    EXPECT_EQ(dict.keyLookup().continuationOffset(), pos);
}

// After the lower bound finds ба (count 1), continuation up to бу gives бу (count 2). The next
// entry, бы, lies beyond the bound, so nothing is found and the continuation offset drops back to
// 0.
TEST_F(Lookup, ContinuationWalksUpToTheLastKey) {
    ASSERT_EQ(find("ба", 204, kLowerBound, kAnySpeaker, 204), "ба");
    EXPECT_EQ(state.entryCount, 1u);
    EXPECT_EQ(find("бу", 204, kContinuation, kAnySpeaker, 204), "бу");
    EXPECT_EQ(state.entryCount, 2u);
    EXPECT_EQ(find("бу", 204, kContinuation, kAnySpeaker, 204), "-");  // бы is after бу
    EXPECT_EQ(dict.keyLookup().continuationOffset(), 0u);
}

// Even with a bound after every key, continuation stops after бы, the last entry of that file, and
// does not go on into the file that holds да.
TEST_F(Lookup, ContinuationEndsAtTheEndOfItsFile) {
    ASSERT_EQ(find("ба", 204, kLowerBound, kAnySpeaker, 204), "ба");
    EXPECT_EQ(find("яяя", 204, kContinuation, kAnySpeaker, 204), "бу");
    EXPECT_EQ(find("яяя", 204, kContinuation, kAnySpeaker, 204), "бы");
    EXPECT_EQ(find("яяя", 204, kContinuation, kAnySpeaker, 204), "-");
}

// Pointing the state at another file's index byte makes continuation start from that file's first
// entry, at offset 0.
TEST_F(Lookup, ContinuationInAnotherFileStartsAtItsBeginning) {
    ASSERT_EQ(find("ба", 204, kLowerBound, kAnySpeaker, 204), "ба");
    state.indexByte = indexByteOfKey(keyFromUtf8("дом", 204), 204);
    EXPECT_EQ(find("яяя", 204, kContinuation, kAnySpeaker, 204), "да");
    EXPECT_EQ(state.entryOffset, 0u);
}

// Only the file that holds дом is gone: a look-up there reports nothing instead of raising, and
// the other files still answer.
TEST_F(Lookup, MissingIndexFileFailsQuietly) {
    const std::uint8_t byte = indexByteOfKey(keyFromUtf8("дом", 204), 204);
    std::filesystem::remove(dict.indexPath(byte));
    EXPECT_EQ(find("дом", 204, 0, kAnySpeaker, 204), "-");
    EXPECT_EQ(find("ба", 204, 0, kAnySpeaker, 204), "ба");
}

// With the last byte cut off, бы, the last entry of its file, can no longer be read, so the
// look-up raises the reader's error instead of returning "-".
TEST_F(Lookup, TruncatedEntryRaisesTheReadError) {
    const std::uint8_t byte = indexByteOfKey(keyFromUtf8("ба", 204), 204);
    const std::string path = dict.indexPath(byte);
    const std::string data = readWholeFile(path);
    folder.write(std::filesystem::path(path).filename().string(), data.substr(0, data.size() - 1));
    try {
        find("бы", 204, 0, kAnySpeaker, 204);
        FAIL() << "no error";
    } catch (const NerqError& e) {
        EXPECT_STREQ(e.what(), "readPronDictEntryM 3");
    }
}

// After the file found by the previous look-up is emptied and the watch has been let notice it,
// continuation gives nothing instead of reading the old entries.
TEST_F(Lookup, ContinuationInAShortenedFileEndsQuietly) {
    ASSERT_EQ(find("бу", 204, 0, kAnySpeaker, 204), "бу");
    folder.write(std::filesystem::path(dict.indexPath(state.indexByte)).filename().string(), "");
    platform::testing::letTheWatchNotice();
    EXPECT_EQ(find("яяя", 204, kContinuation, kAnySpeaker, 204), "-");
}

// An empty name closes the dictionary, so exact and lower-bound look-ups alike find nothing.
TEST_F(Lookup, ClosedDictionaryFindsNothing) {
    dict.setFileName("");
    EXPECT_EQ(find("дом", 204, 0, kAnySpeaker, 204), "-");
    EXPECT_EQ(find("дом", 204, kLowerBound, kAnySpeaker, 204), "-");
}

}  // namespace
}  // namespace nerq::speech
