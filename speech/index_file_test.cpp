#include "speech/index_file.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_format.h"

namespace nerq::speech {
namespace {

audio::TAudioSeg entry(std::string key, std::int32_t headerSize) {
    audio::TAudioSeg e;
    e.key = std::move(key);
    e.headerSize = headerSize;
    e.start = 10;
    e.stop = 20;
    return e;
}

// A 28-byte-header entry with a 3-byte key, then a 24-byte-header entry with a 2-byte key.
std::string twoEntries() { return encodeEntry(entry("abc", 28)) + encodeEntry(entry("de", 24)); }

std::string errorOf(std::string_view data) {
    try {
        readIndexEntries(data);
    } catch (const NerqError& error) {
        return error.what();
    }
    return "";
}

TEST(IndexFile, ReadsAllEntriesInOrder) {
    const auto entries = readIndexEntries(twoEntries());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "abc");
    EXPECT_EQ(entries[0].headerSize, 28);
    EXPECT_EQ(entries[1].key, "de");
    EXPECT_TRUE(readIndexEntries("").empty());
}

// Where the cut lands decides the message: in the size field, in the header, in the key.
std::string expectedForCut(std::size_t cut) {
    const std::size_t second = 2 + 28 + 3;
    if (cut == 0 || cut == second) return "";
    const std::size_t inEntry = cut < second ? cut : cut - second;
    const std::size_t keyAt = cut < second ? 30 : 26;
    if (inEntry < 2) return "readPronDictEntryM 8";
    if (inEntry < keyAt) return "readPronDictEntryM 1";
    return "readPronDictEntryM 3";
}

TEST(IndexFile, TruncatedAtEveryByte) {
    const std::string data = twoEntries();
    for (std::size_t cut = 0; cut < data.size(); ++cut) {
        const std::string truncated = data.substr(0, cut);  // its own buffer, so ASan sees over-reads
        EXPECT_EQ(errorOf(truncated), expectedForCut(cut)) << "cut at " << cut;
    }
}

TEST(IndexFile, KeyLengthBeyondTheEnd) {
    std::string data = encodeEntry(entry("abc", 24));
    data[24] = '\xFF';
    data[25] = '\xFF';
    EXPECT_EQ(errorOf(data), "readPronDictEntryM 3");
}

TEST(IndexFile, ZeroBytesAndGarbageHeaderSizes) {
    EXPECT_NE(errorOf(std::string(40, '\0')).find("Byte 0"), std::string::npos);
    EXPECT_EQ(errorOf(std::string(1, '\0')), "readPronDictEntryM 8");
    std::string data = twoEntries();
    data[33] = '\x1D';  // second entry claims 29 header bytes
    EXPECT_NE(errorOf(data).find("Byte 33"), std::string::npos);
    EXPECT_NE(errorOf(std::string(40, '\xFF')), "");
}

// Random bytes, and valid entries with random bytes flipped: every outcome is entries or a NerqError.
TEST(IndexFile, GarbageNeverEscapesAsAnotherFailure) {
    std::uint32_t state = 12345;
    const auto nextByte = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<char>(state >> 16);
    };
    const std::string valid = twoEntries();
    for (int round = 0; round < 2000; ++round) {
        std::string data = round % 2 == 0 ? std::string(std::size_t(round % 90), '\0') : valid;
        for (char& byte : data)
            if (round % 2 == 0 || (nextByte() & 7) == 0) byte = nextByte();
        EXPECT_NO_THROW({
            try {
                readIndexEntries(data);
            } catch (const NerqError&) {
            }
        }) << "round " << round;
    }
}

TEST(IndexFile, ReadsAFileAndReportsAMissingOne) {
    stream::TestFolder folder;
    const auto entries = readIndexFile(folder.write("TESTDE41.AIX", twoEntries()));
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_THROW(readIndexFile(folder.path("NONEXI41.AIX")), NerqError);
    // A folder that carries an index file's name is reported like a missing file.
    EXPECT_THROW(readIndexFile(folder.path("")), NerqError);
    EXPECT_FALSE(tryReadWholeFile(folder.path("")).has_value());
}

}  // namespace
}  // namespace nerq::speech
