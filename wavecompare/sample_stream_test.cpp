/*
 * Tests the format table, the decoding of one frame in each format, and file streams against
 * buffer streams over the same bytes across window boundaries. Also covers truncated and missing
 * files, the extension check, play segments, and which WAV files openWavStream accepts or rejects.
 * Files live in a TestFolder and are built with the audio test helpers.
 */
#include "wavecompare/sample_stream.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio_test_util.h"
#include "common/text/nerq_error.h"
#include "wavecompare/open_wav_stream.h"
#include "wavecompare/sample_format.h"
#include "wavecompare/sample_stream_file.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare {
namespace {

TEST(SampleFormats, NamesAndFrameSizes) {
    EXPECT_STREQ(sampleFormat(0).name, "? Bit Mo/St");
    EXPECT_STREQ(sampleFormat(6).name, "16 Bit Stereo");
    EXPECT_EQ(sampleFormat(6).frameSize(), 4);
    EXPECT_EQ(sampleFormat(2).frameSize(), 2);
    // Index 99 falls back to format 0: one channel of 8 bits, one byte.
    EXPECT_EQ(sampleFormat(99).frameSize(), 1);  // an unknown index is format 0
    EXPECT_EQ(formatIndexFor(2, 16), 6);
    EXPECT_EQ(formatIndexFor(1, 16), 5);
    EXPECT_EQ(formatIndexFor(2, 8), 2);
    EXPECT_EQ(formatIndexFor(1, 8), 1);
}

// The bytes of one frame and the single point they should decode to.
struct DecodeCase {
    int format;
    std::vector<unsigned char> frame;
    std::int16_t expected;
};

TEST(SampleStreams, OnePointOfEachFormat) {
    // 255 in 8-bit gives (255 - 128) * 256 = 32512; format 4 reads byte 1, which is 0, giving
    // -32768; format 0 decodes as 8-bit mono, so 129 gives 256; 0xFFFD is -3.
    const DecodeCase cases[] = {
        {1, {128}, 0},           {1, {255}, 32512},        {1, {0}, -32768},
        {2, {255, 255}, 32512},  {2, {0, 0}, -32768},      {2, {128, 128}, 0},
        {3, {255, 0}, 32512},    {4, {255, 0}, -32768},    {0, {129}, 256},
        {5, {0xFF, 0x7F}, 32767}, {5, {0x00, 0x80}, -32768},
        {6, {0xFD, 0xFF, 0x00, 0x00}, -1},  // (-3 + 0) / 2 truncates toward zero
        {6, {0x03, 0x00, 0x00, 0x00}, 1},
        {6, {0x00, 0x80, 0x00, 0x80}, -32768},
        {6, {0xFF, 0x7F, 0xFF, 0x7F}, 32767},
        {7, {0x10, 0x00, 0x20, 0x00}, 16},  {8, {0x10, 0x00, 0x20, 0x00}, 32},
    };
    // Each buffer holds exactly one frame, so points -1 and 1 lie outside and read 0.
    for (const DecodeCase& c : cases) {
        TSampleStreamBuf stream(c.format, 8000, c.frame);
        ASSERT_EQ(stream.Count(), 1) << "format " << c.format;
        EXPECT_EQ(stream.Sample(0), c.expected) << "format " << c.format;
        EXPECT_EQ(stream.Sample(1), 0) << "beyond the end";
        EXPECT_EQ(stream.Sample(-1), 0);
    }
}

TEST(SampleStreams, ABufferOfAnOddLengthHoldsWholeFramesOnly) {
    // 43 bytes of 16-bit stereo hold 10 whole frames; points 2..5 play as 3 frames of 4 bytes, 12
    // bytes.
    TSampleStreamBuf stream(kFormat16Stereo, 44100, std::vector<unsigned char>(4 * 10 + 3));
    EXPECT_EQ(stream.Count(), 10);
    EXPECT_EQ(stream.SourceCode(), kSourceBuffer);
    audio::TPlaySeg seg;
    stream.PrepareSegment(2, 5, seg);
    EXPECT_EQ(seg.kind, audio::SegKind::Memory);
    EXPECT_EQ(seg.channels, 2);
    EXPECT_EQ(seg.bits, 16);
    EXPECT_EQ(seg.rate, 44100u);
    EXPECT_EQ(seg.length, 12);
}

// Gives each file test its own temporary folder.
class FileStreams : public ::testing::Test {
protected:
    stream::TestFolder folder;
};

// Random access across many windows gives what a buffer over the same bytes gives.
TEST_F(FileStreams, ReadThroughTheWindowLikeTheWholeData) {
    // Frame sizes of 1, 2, 2 and 4 bytes, so a window holds 16384, 8192, 8192 or 4096 points.
    for (int format : {1, 2, 5, 6}) {
        // Three windows plus 7 bytes, so the data ends with a partial frame in the multi-byte
        // formats.
        const std::string data = audio::pattern(3 * TSampleStreamFile::kWindowSize + 7);
        const std::string file = folder.write("f" + std::to_string(format) + ".wav", "HEADER" + data);
        // The data starts after six header bytes, which checks dataOffset.
        TSampleStreamFile fromFile(format, 22050, std::int64_t(data.size()), 6, file);
        TSampleStreamBuf fromBuffer(format, 22050, std::vector<unsigned char>(data.begin(), data.end()));
        ASSERT_EQ(fromFile.Count(), fromBuffer.Count());
        // The points sit on both sides of the 8192 and 16384 window limits and jump back and
        // forth, so the window reloads in both directions.
        for (std::int64_t i : {std::int64_t(0), fromFile.Count() - 1, std::int64_t(8191), std::int64_t(8192),
                               std::int64_t(5), fromFile.Count() / 2, std::int64_t(16383), std::int64_t(1)})
            EXPECT_EQ(fromFile.Sample(i), fromBuffer.Sample(i)) << "format " << format << " point " << i;
        std::vector<std::int16_t> a(std::size_t(fromFile.Count())), b(a.size());
        // The whole-range read takes the pread path and must match the buffer too.
        fromFile.Samples(0, fromFile.Count(), a.data());
        fromBuffer.Samples(0, fromBuffer.Count(), b.data());
        EXPECT_EQ(a, b) << "format " << format;
    }
}

TEST_F(FileStreams, AFileCutShortWhileShownReadsAsSilence) {
    const std::string data = audio::pattern(40000);
    const std::string file = folder.write("kurz.wav", data);
    TSampleStreamFile stream(kFormat16Mono, 22050, 40000, 0, file);
    // The file shrinks to 1000 bytes, 500 points, while the stream is open.
    std::filesystem::resize_file(file, 1000);
    // Point 15000 lies outside the window loaded at construction, so the reload reads past the new
    // end and gets zeros.
    EXPECT_EQ(stream.Sample(15000), 0);
    // The preset 7s show that every point gets overwritten.
    std::vector<std::int16_t> values(20000, 7);
    stream.Samples(0, 20000, values.data());
    // Point 499 still decodes from the remaining bytes; from 500 on everything is zero.
    EXPECT_EQ(values[499], TSampleStreamBuf(kFormat16Mono, 1, {data.begin(), data.begin() + 1000}).Sample(499));
    EXPECT_EQ(values[500], 0);
    EXPECT_EQ(values[19999], 0);
}

TEST_F(FileStreams, AFileThatCannotBeOpenedShowsZeros) {
    // The count comes from dataLength alone: 100 bytes give 50 points although the file is
    // missing.
    TSampleStreamFile stream(kFormat16Mono, 22050, 100, 44, folder.path("fehlt.wav"));
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(stream.Count(), 50);
    EXPECT_EQ(stream.Sample(3), 0);
}

// The case of the extension does not matter; the error names the uppercased extension.
TEST_F(FileStreams, TheExtensionChoosesTheSourceCode) {
    const std::string data(100, '\x10');
    EXPECT_EQ(TSampleStreamFile(1, 8000, 100, 0, folder.write("a.WAV", data)).SourceCode(), kSourceWav);
    EXPECT_EQ(TSampleStreamFile(1, 8000, 100, 0, folder.write("b.wav", data)).SourceCode(), kSourceWav);
    EXPECT_EQ(TSampleStreamFile(1, 8000, 100, 0, folder.write("c.Rso", data)).SourceCode(), kSourceRso);
    try {
        TSampleStreamFile(1, 8000, 100, 0, folder.write("d.mp3", data));
        FAIL() << "no error for .mp3";
    } catch (const NerqError& error) {
        EXPECT_STREQ(error.what(), "Extension .MP3 nicht unterst\xFCtzt.");
    }
    // The only dot is in a folder name, so the extension is empty and rejected.
    EXPECT_THROW(TSampleStreamFile(1, 8000, 100, 0, folder.write("e.wav.d/x", data)), NerqError);
}

TEST_F(FileStreams, APlaySegmentNamesThePartOfTheFile) {
    // openWavStream finds the data after a 44-byte header, so points 10..30 of 16-bit stereo start
    // at byte 84 and take 80 bytes.
    const std::string file = folder.write("s.wav", audio::wavFile(2, 44100, 16, std::string(400, '\0')));
    auto opened = openWavStream(file);
    ASSERT_TRUE(opened.stream) << opened.problem;
    audio::TPlaySeg seg;
    opened.stream->PrepareSegment(10, 30, seg);
    EXPECT_EQ(seg.kind, audio::SegKind::FilePart);
    EXPECT_EQ(seg.fileName, file);
    EXPECT_EQ(seg.fileOffset, 44 + 40);
    EXPECT_EQ(seg.length, 80);
    EXPECT_EQ(seg.channels, 2);
    EXPECT_EQ(seg.rate, 44100u);
    EXPECT_TRUE(seg.first);
}

// A file name, its content, and a fragment the problem text must contain.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* says;  // part of the reason
};

TEST_F(FileStreams, FilesThatCannotBeShownSayWhy) {
    std::string fourGb = audio::wavFile(1, 22050, 16, std::string(100, '\0'));
    // The RIFF size at byte 4 and the data size at byte 40 of the 44-byte header are set to all
    // ones.
    fourGb.replace(40, 4, "\xFF\xFF\xFF\xFF");
    fourGb.replace(4, 4, "\xFF\xFF\xFF\xFF");
    // The header promises 1000 data bytes, but the file stops at 600 bytes.
    std::string truncated = audio::wavFile(1, 22050, 16, std::string(1000, '\0')).substr(0, 600);
    const BadFile cases[] = {
        {"leer.wav", "", "keine WAV-Datei"},
        {"text.wav", "Das ist kein Klang, sondern ein Text mit mehr als vierundvierzig Zeichen.", "keine WAV-Datei"},
        {"kopf.wav", std::string("RIFF\x10\0\0\0WAVE", 12), "keine WAV-Datei"},
        {"vier-gb.wav", fourGb, "keine WAV-Datei"},
        {"null-kanaele.wav", audio::wavFile(0, 22050, 16, std::string(100, '\0')), "0 Kan\xC3\xA4le"},
        {"24bit.wav", audio::wavFile(1, 22050, 24, std::string(99, '\0')), "24 Bit"},
        {"kurz.wav", truncated, "unvollst\xC3\xA4ndig: der Kopf nennt 1000 Bytes"},
    };
    // Each rejected file gives no stream and a problem naming both the reason and the file.
    for (const BadFile& c : cases) {
        const OpenedWav opened = openWavStream(folder.write(c.name, c.bytes));
        EXPECT_FALSE(opened.stream) << c.name;
        EXPECT_NE(opened.problem.find(c.says), std::string::npos) << c.name << ": " << opened.problem;
        EXPECT_NE(opened.problem.find(c.name), std::string::npos) << c.name << ": " << opened.problem;
    }
    EXPECT_NE(openWavStream(folder.path("fehlt.wav")).problem.find("fehlt.wav"), std::string::npos);
    // A folder named like a WAV file gives no stream but still a reason.
    std::filesystem::create_directory(folder.path("ordner.wav"));
    EXPECT_FALSE(openWavStream(folder.path("ordner.wav")).stream);
    EXPECT_FALSE(openWavStream(folder.path("ordner.wav")).problem.empty());
}

TEST_F(FileStreams, AValidFileIsShownInItsFormat) {
    struct Case {
        int channels, bits, format;
    };
    // Each pair of channels and bits maps to its format, and the count is 400 bytes divided by the
    // frame size.
    for (const Case c : {Case{1, 8, 1}, Case{2, 8, 2}, Case{1, 16, 5}, Case{2, 16, 6}}) {
        const std::string file = folder.write("ok.wav", audio::wavFile(c.channels, 11025, c.bits, std::string(400, 'x')));
        const OpenedWav opened = openWavStream(file);
        ASSERT_TRUE(opened.stream) << opened.problem;
        EXPECT_EQ(opened.stream->FormatIndex(), c.format);
        EXPECT_EQ(opened.stream->Count(), 400 / (c.channels * c.bits / 8));
        EXPECT_EQ(opened.stream->Rate(), 11025u);
    }
    // A .wav of another case is shown; a valid WAV under another name is the stream's error.
    EXPECT_TRUE(openWavStream(folder.write("GROSS.WAV", audio::wavFile(1, 8000, 8, "abc"))).stream);
    // A valid WAV under another extension is rejected by the stream constructor's exception, not
    // by a problem text.
    EXPECT_THROW(openWavStream(folder.write("klang.bin", audio::wavFile(1, 8000, 8, "abc"))), NerqError);
}

}  // namespace
}  // namespace nerq::wavecompare
