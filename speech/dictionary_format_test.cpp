/*
 * Checks that entries survive encoding and decoding with both header sizes and that each field
 * lies at its fixed offset. It also checks encoding refusals, how an index byte is derived from a
 * key, index file naming, and the choice of index file from the available bytes.
 */
#include "speech/dictionary_format.h"

#include <gtest/gtest.h>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::speech {
namespace {

// Every field gets a distinct value, and Stop lies near the u32 maximum, so swapped or truncated
// fields would show. The key holds a blank and a stress marker in CP1251.
audio::TAudioSeg sampleEntry(std::int32_t headerSize) {
    audio::TAudioSeg e;
    e.key = text::fromUtf8("до\\acu ма", text::CodePage::Cyrillic1251);
    e.headerSize = headerSize;
    e.start = 0x01020304;
    e.stop = 0xFFFFFFF0;
    e.sampleRate = 44100;
    e.charset = 204;
    e.speaker = 7;
    e.format = 64;
    e.soundFlags = 9;
    e.soundFileCode[0] = 'A';
    e.soundFileCode[1] = '7';
    e.decodedSize = 123456;
    e.keyLength = static_cast<std::uint16_t>(e.key.size());
    return e;
}

// Compares every field one by one, including keyLength, which decoding reads from the bytes.
void expectSame(const audio::TAudioSeg& a, const audio::TAudioSeg& b) {
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.headerSize, b.headerSize);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.stop, b.stop);
    EXPECT_EQ(a.sampleRate, b.sampleRate);
    EXPECT_EQ(a.charset, b.charset);
    EXPECT_EQ(a.speaker, b.speaker);
    EXPECT_EQ(a.format, b.format);
    EXPECT_EQ(a.soundFlags, b.soundFlags);
    EXPECT_EQ(a.soundFileCode[0], b.soundFileCode[0]);
    EXPECT_EQ(a.soundFileCode[1], b.soundFileCode[1]);
    EXPECT_EQ(a.decodedSize, b.decodedSize);
    EXPECT_EQ(a.keyLength, b.keyLength);
}

// An entry takes 2 + H + key bytes, and decoding must consume all of them. A second decode at the
// end returns nothing instead of throwing.
TEST(DictionaryFormat, EntryRoundTripsWithBothHeaderSizes) {
    for (const std::int32_t size : {24, 28}) {
        const auto entry = sampleEntry(size);
        const std::string bytes = encodeEntry(entry);
        ASSERT_EQ(bytes.size(), 2u + std::size_t(size) + entry.key.size());
        std::size_t pos = 0;
        const auto back = decodeEntry(bytes, pos);
        ASSERT_TRUE(back);
        expectSame(entry, *back);
        EXPECT_EQ(pos, bytes.size());
        EXPECT_FALSE(decodeEntry(bytes, pos));
    }
}

// Each field is compared with its little-endian bytes at the header's offset. Byte 24 must equal
// the key length, which is what remains after the 26 bytes of a 24-byte header. Reserved bytes 16
// and 19 stay zero.
TEST(DictionaryFormat, FieldsLieAtTheirOffsetsLittleEndian) {
    const std::string b = encodeEntry(sampleEntry(24));
    EXPECT_EQ(b.substr(0, 2), std::string("\x18\x00", 2));
    EXPECT_EQ(b.substr(2, 4), "\x04\x03\x02\x01");
    EXPECT_EQ(b.substr(10, 2), "\x44\xAC");  // 44100
    EXPECT_EQ(static_cast<unsigned char>(b[12]), 204);
    EXPECT_EQ(b.substr(17, 2), "A7");
    EXPECT_EQ(b.substr(20, 4), std::string("\x40\xE2\x01\x00", 4));  // 123456
    EXPECT_EQ(static_cast<unsigned char>(b[24]), b.size() - 26);
    EXPECT_EQ(b[16], '\0');
    EXPECT_EQ(b[19], '\0');
}

// Size 26 is refused here even though decodeEntry would read it. A key of 65536 bytes is one more
// than the u16 length field holds.
TEST(DictionaryFormat, EncodingRefusesOtherHeaderSizesAndLongKeys) {
    EXPECT_THROW(encodeEntry(sampleEntry(26)), NerqError);
    EXPECT_THROW(encodeEntry(sampleEntry(0)), NerqError);
    auto longKey = sampleEntry(24);
    longKey.key.assign(65536, 'a');
    EXPECT_THROW(encodeEntry(longKey), NerqError);
}

// An empty key gives 0 and a leading blank gives 1. Letter case is folded, and the stress marker
// is skipped, so the stressed lower-case key collates like the capitalised plain one.
TEST(DictionaryFormat, IndexByteOfKey) {
    EXPECT_EQ(indexByteOfKey("", 0), 0);
    EXPECT_EQ(indexByteOfKey(" Haus", 0), 1);
    EXPECT_EQ(indexByteOfKey("haus", 0), indexByteOfKey("Haus", 0));
    EXPECT_EQ(indexByteOfKey("Haus", 0), 'H');
    const std::string stressed = text::fromUtf8("\\acu ом", text::CodePage::Cyrillic1251);
    EXPECT_EQ(indexByteOfKey(stressed, 204),
              indexByteOfKey(text::fromUtf8("Ом", text::CodePage::Cyrillic1251), 204));
    EXPECT_NE(indexByteOfKey(stressed, 204), 0);
}

TEST(DictionaryFormat, IndexFileNameHasTwoUpperCaseHexDigits) {
    EXPECT_EQ(indexFileName("RUSDEU", 0x0A), "RUSDEU0A.AIX");
    EXPECT_EQ(indexFileName("RUSDEU", 0xE0), "RUSDEUE0.AIX");
}

// An empty input leaves just the terminator, and byte 0 is dropped. A found 255 stays in front of
// the terminator, so 255 appears twice.
TEST(DictionaryFormat, AvailableBytesAscendEndInTerminatorAndSkipZero) {
    EXPECT_EQ(availableIndexBytes({}), std::vector<std::uint8_t>{255});
    EXPECT_EQ(availableIndexBytes({0xE0, 0, 0x41, 0xC0}), (std::vector<std::uint8_t>{0x41, 0xC0, 0xE0, 255}));
    EXPECT_EQ(availableIndexBytes({255, 3}), (std::vector<std::uint8_t>{3, 255, 255}));
}

struct Choice {
    std::uint8_t wanted;
    std::uint8_t chosen;
};

// Rows cover equal bytes, bytes below every file, bytes between two files, and bytes above all
// files. A wanted 255 takes the largest real file, never the terminator.
TEST(DictionaryFormat, ChoosesTheIndexFileForAWantedByte) {
    const auto available = availableIndexBytes({0x41, 0xC0, 0xE0});
    const Choice table[] = {
        {0x41, 0x41},                // equal
        {0xC0, 0xC0},                // equal
        {0x00, 0x41},                // below all: the smallest
        {0x20, 0x41},                // below all
        {0x42, 0x41},                // between: the largest below
        {0xDF, 0xC0},                // between
        {0xE5, 0xE0},                // above all: the largest
        {0xFE, 0xE0}, {0xFF, 0xE0},  // 255: the largest, not the terminator
    };
    for (const auto& row : table)
        EXPECT_EQ(chooseIndexByte(available, row.wanted), row.chosen) << int(row.wanted);
}

// Without files every wanted byte gives 255. With a real 255 file, 255 picks it, while 0xFE finds
// that file above itself and falls back to 0x41.
TEST(DictionaryFormat, ChoiceWithoutFilesOrWithAFileForByte255) {
    EXPECT_EQ(chooseIndexByte(availableIndexBytes({}), 0x41), 255);
    EXPECT_EQ(chooseIndexByte(availableIndexBytes({}), 255), 255);
    const auto withFF = availableIndexBytes({0x41, 255});
    EXPECT_EQ(chooseIndexByte(withFF, 255), 255);
    EXPECT_EQ(chooseIndexByte(withFF, 0xFE), 0x41);
}

}  // namespace
}  // namespace nerq::speech
