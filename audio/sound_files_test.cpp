/*
 * Tests the WAV and MP3 helpers against hand-built files: chunk walking in findWavData, the header
 * that writeWavHeader writes, MPEG frame header reading, locating the MP3 data range, the table of
 * wave formats, and the fallback tone. Files are written into a TestFolder using the riff, chunk
 * and fmtBody helpers. Each table case is checked for acceptance and for the data offset and
 * length found.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "audio/audio_test_util.h"
#include "audio/fallback_tone.h"
#include "audio/mpeg_frame.h"
#include "audio/wav_file.h"
#include "audio/wave_formats.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

// One RIFF file and the data range findWavData should report for it.
struct ChunkCase {
    const char* name;
    std::string file;
    std::int64_t offset;  // -1: not accepted
    // Expected dataLength, which is 0 when no data chunk is reached.
    std::int64_t length;
};

TEST(FindWavData, WalksOddChunkLists) {
    const std::string fmt = chunk("fmt ", fmtBody(2, 44100, 16));
    const std::string data = chunk("data", pattern(40));
    // A 3-byte chunk followed by its pad byte takes 12 bytes in all. chunk() itself writes no pad,
    // as the next-but-one case shows.
    const std::string odd = chunk("LIST", "abc") + std::string(1, '\0');  // padded to even as RIFF asks
    // An 18-byte fmt body. Only its first 16 bytes are read, and the rest is skipped by the chunk
    // length.
    std::string longFmtBody = fmtBody(1, 8000, 8) + std::string(2, '\0');
    // Offsets traced: the RIFF head (12) plus the fmt chunk (8+16) put the data header at 36 and
    // the data at 44. A 10-byte LIST before it adds 18, giving 62. The padded odd chunk adds 12,
    // giving 56, and without the pad it adds 11, giving 55. The 18-byte fmt gives 46. With no data
    // chunk, the walk ends at 36+20=56. For a LIST length past the end, the walk stops at the file
    // size, 92. A declared data length of 100000 is cut to the 40 bytes present.
    const std::vector<ChunkCase> cases = {
        {"canonical", riff(fmt + data), 44, 40},
        {"list before data", riff(fmt + chunk("LIST", pattern(10)) + data), 62, 40},
        {"list before fmt", riff(chunk("LIST", pattern(10)) + fmt + data), 62, 40},
        {"odd chunk with pad byte", riff(fmt + odd + data), 56, 40},
        {"odd chunk without pad byte", riff(fmt + chunk("LIST", "abc") + data), 55, 40},
        {"18-byte fmt chunk", riff(chunk("fmt ", longFmtBody) + data), 46, 40},
        {"no data chunk", riff(fmt + chunk("LIST", pattern(12))), 56, 0},
        {"data beyond the file", riff(fmt + chunk("data", pattern(40), 100000)), 44, 40},
        {"chunk length beyond the file", riff(fmt + chunk("LIST", "", 0x7FFFFFF0) + data), 92, 0},
        {"data longer than 2^31", riff(fmt + chunk("data", pattern(40), 0xFFFFFFF0)), -1, 0},
        {"no fmt chunk", riff(chunk("LIST", pattern(30)) + data), -1, 0},
        {"not WAVE", "RIFF\x10\0\0\0AVI " + fmt + data, -1, 0},
        {"shorter than 44 bytes", riff(fmt).substr(0, 43), -1, 0},
        {"empty", "", -1, 0},
    };
    stream::TestFolder folder;
    // Every case rewrites the same c.wav, so no case depends on an earlier file.
    for (const ChunkCase& c : cases) {
        const std::optional<WavInfo> info = findWavData(folder.write("c.wav", c.file));
        if (c.offset < 0) {
            EXPECT_FALSE(info) << c.name;
            continue;
        }
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->dataOffset, c.offset) << c.name;
        EXPECT_EQ(info->dataLength, c.length) << c.name;
    }
    // The 1-byte LIST has no pad, but "fmt " directly follows it, so the unpadded position is
    // taken and the format is read.
    const std::optional<WavInfo> format = findWavData(folder.write("f.wav", riff(chunk("LIST", "x") + fmt + data)));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->channels, 2);
    EXPECT_EQ(format->rate, 44100u);
    EXPECT_EQ(format->bits, 16);
    EXPECT_FALSE(findWavData(folder.path("missing.wav")));
}

TEST(WavHeader, IsTheCanonicalHeaderOrRiffAndZerosForAnEmptyFile) {
    stream::TestFolder folder;
    // 44 bytes of filler plus 8 of samples give a 52-byte file. So the RIFF size is 52-8=44, the
    // data size is 8, and stereo 16-bit at 22050 Hz gives block align 4 and 22050×4=88200 bytes a
    // second.
    const std::string file = folder.write("h.wav", std::string(44, 'x') + pattern(8));
    ASSERT_TRUE(writeWavHeader(file, 2, 22050));
    const std::string header = readFile(file).substr(0, 44);
    std::string expected = "RIFF";
    appendLe32(expected, 44);
    expected += "WAVEfmt ";
    appendLe32(expected, 16);
    appendLe16(expected, 1);
    appendLe16(expected, 2);
    appendLe32(expected, 22050);
    appendLe32(expected, 88200);
    appendLe16(expected, 4);
    appendLe16(expected, 16);
    expected += "data";
    appendLe32(expected, 8);
    EXPECT_EQ(header, expected);
    // A file of exactly 44 bytes has no samples, so its header is "RIFF" followed by zeros, with
    // no sizes.
    const std::string empty = folder.write("e.wav", std::string(44, 'x'));
    ASSERT_TRUE(writeWavHeader(empty, 1, 22050));
    EXPECT_EQ(readFile(empty), "RIFF" + std::string(40, '\0'));
    // A missing file cannot be opened for writing or appending, and both helpers report false
    // instead of creating it.
    EXPECT_FALSE(writeWavHeader(folder.path("missing.wav"), 1, 22050));
    EXPECT_FALSE(appendToFile(folder.path("missing.wav"), "x", 1));
}

// Each set of four header bytes must map to the listed fields. An ID3 start, missing sync, or the
// reserved layer bits all give a default-constructed MpegFrameInfo.
TEST(MpegFrameHeader, ReadsTheStandardLayout) {
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xFB, 0x30, 0xC4}), (MpegFrameInfo{1, false, 3, 48, 44100, 3}));
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xF3, 0x40, 0xC4}), (MpegFrameInfo{2, false, 3, 32, 22050, 3}));
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xE3, 0x40, 0x04}), (MpegFrameInfo{2, true, 3, 32, 22050, 0}));
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xFD, 0xEC, 0x44}), (MpegFrameInfo{1, false, 2, 384, 0, 1}));
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xFB, 0xF0, 0x80}).bitRate, 0);  // index 15
    EXPECT_EQ(readMpegFrameHeader({'I', 'D', '3', 4}), MpegFrameInfo{});
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xDB, 0x30, 0xC4}), MpegFrameInfo{});  // no sync
    EXPECT_EQ(readMpegFrameHeader({0xFF, 0xF9, 0x30, 0xC4}), MpegFrameInfo{});  // layer bits 00 (reserved)
}

// Expected ranges: a 1000-byte file starts its data after the 4 header bytes and keeps 996. With
// "TAG" at byte 872 the 128-byte tail is dropped, leaving 868. A 4-byte RIFF prefix moves the
// start to 8 and leaves 992 of 1000. The upper-case name checks that the extension is matched
// regardless of case.
TEST(ProbeMp3File, FindsTheDataBetweenHeaderAndTag) {
    stream::TestFolder folder;
    const std::string frames = "\xFF\xFB\x30\xC4" + pattern(996);
    std::string tagged = frames;
    tagged.replace(1000 - 128, 3, "TAG");
    const std::vector<std::tuple<std::string, std::string, std::int64_t, std::int64_t>> cases = {
        {"plain.mp3", frames, 4, 996},
        {"TAGGED.MP3", tagged, 4, 868},
        {"riff.mp3", "RIFF" + frames.substr(0, 996), 8, 992},
    };
    for (const auto& [name, contents, offset, length] : cases) {
        const std::optional<Mp3FileInfo> info = probeMp3File(folder.write(name, contents));
        ASSERT_TRUE(info) << name;
        EXPECT_EQ(info->dataOffset, offset) << name;
        EXPECT_EQ(info->dataLength, length) << name;
        EXPECT_EQ(info->frame.sampleRate, 44100) << name;
    }
    // The same frames in a file named .wav are not probed as MP3.
    EXPECT_FALSE(probeMp3File(folder.write("frames.wav", frames)));
    EXPECT_FALSE(probeMp3File(folder.write("short.mp3", "\xFF\xFB")));
    EXPECT_FALSE(probeMp3File(folder.path("missing.mp3")));
    ASSERT_EQ(::mkfifo(folder.path("fifo.mp3").c_str(), 0600), 0);
    EXPECT_FALSE(probeMp3File(folder.path("fifo.mp3")));  // refused, not waited for
    // Reserved layer bits still give a data range, but the frame is default. soundFileProblem
    // turns this into its no-frame-header message.
    const std::optional<Mp3FileInfo> layer0 = probeMp3File(folder.write("layer0.mp3", "\xFF\xF9\x30\xC4" + pattern(996)));
    ASSERT_TRUE(layer0);
    EXPECT_EQ(layer0->frame, MpegFrameInfo{});
}

TEST(WaveFormats, TheDictionaryEntryFormatsFollowTheTable) {
    // These values come from the table, so only the listed combinations are checked. An unlisted
    // one throws, as the end of the test shows.
    const Mp3WaveFormat mono = getMP3FormatEx(22050, 32768, false);
    EXPECT_EQ(mono.toBytes().size(), 30u);
    EXPECT_EQ(mono.formatTag, 85);
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.samplesPerSec, 22050u);
    EXPECT_EQ(mono.avgBytesPerSec, 4000u);
    EXPECT_EQ(mono.blockSize, 104);
    EXPECT_EQ(mono.codecDelay, 1393);
    EXPECT_EQ(getMP3FormatEx(44100, 196608, true).blockSize, 626);
    EXPECT_EQ(getMP3FormatEx(44100, 262144, true).avgBytesPerSec, 32000u);
    // PCM values follow from 16-bit samples: 22050 mono gives 22050×2=44100 bytes a second with
    // block align 2, and 44100 stereo gives 44100×4=176400.
    const PcmWaveFormat pcm = getPCMFormatEx(22050, false);
    EXPECT_EQ(pcm.toBytes().size(), 18u);
    EXPECT_EQ(pcm.avgBytesPerSec, 44100u);
    EXPECT_EQ(pcm.blockAlign, 2);
    EXPECT_EQ(getPCMFormatEx(44100, true).avgBytesPerSec, 176400u);
    // If no exception is thrown, ADD_FAILURE marks the test failed. The catch then also pins the
    // exact message.
    try {
        getMP3FormatEx(22050, 32768, true);
        ADD_FAILURE();
    } catch (const NerqError& error) {
        EXPECT_STREQ(error.what(), "getMP3FormatEx: Die Kombination Stereo 22050 Hz, Bitrate=32768 ist bisher nicht vorgesehen.");
    }
}

// 40100 bytes are 20050 16-bit samples alternating every 100 samples. Sample 19999 lies in block
// 199 (odd, so high), and sample 20049 lies in block 200 (even, so low).
TEST(FallbackTone, IsASquareWaveOf200Samples) {
    const Bytes tone = fallbackTone();
    ASSERT_EQ(tone.size(), 40100u);
    auto sample = [&](std::size_t i) { return std::int16_t(readLe16(tone.data() + 2 * i)); };
    EXPECT_EQ(sample(0), -16000);
    EXPECT_EQ(sample(99), -16000);
    EXPECT_EQ(sample(100), 16000);
    EXPECT_EQ(sample(199), 16000);
    EXPECT_EQ(sample(200), -16000);
    EXPECT_EQ(sample(20049), -16000);
    EXPECT_EQ(sample(19999), 16000);
}

}  // namespace
}  // namespace nerq::audio
