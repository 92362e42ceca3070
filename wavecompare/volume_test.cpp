/*
 * Tests volume scaling of 16-bit WAV streams opened from files. Each test writes mono 8000 Hz
 * samples into a test folder, opens the file with openWavStream, scales a block and reads the file
 * back through a fresh stream. Message boxes are recorded instead of shown, and the answers queued
 * in boxes decide the yes/no question the stream asks before it changes a file.
 */
#include <gtest/gtest.h>

#include "audio/audio_test_util.h"
#include "common/env/message_box.h"
#include "wavecompare/open_wav_stream.h"
#include "wavecompare/sample_stream_file.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare {
namespace {

class Volume : public ::testing::Test {
protected:
    // The points of the file as they are on disk now.
    std::vector<std::int16_t> onDisk(const std::string& file) {
        // Opens a new stream so that the values come from the file, not from the stream that
        // scaled them, and reads all Count points from index 0.
        const OpenedWav opened = openWavStream(file);
        std::vector<std::int16_t> values(std::size_t(opened.stream->Count()));
        opened.stream->Samples(0, opened.stream->Count(), values.data());
        return values;
    }
    std::string file(const std::string& name, const std::vector<std::int16_t>& values) {
        return folder.write(name, audio::wavFile(1, 8000, 16, le16Bytes(values)));
    }

    stream::TestFolder folder;
    env::RecordedMessages boxes;
};

TEST_F(Volume, ABlockIsScaledInTheFileAfterAYes) {
    std::vector<std::int16_t> values = soundLike(20000);
    // Quartered so that doubling a block cannot reach the 16-bit limit.
    for (auto& v : values) v = std::int16_t(v / 4);
    const std::string name = file("laut.wav", values);
    {
        OpenedWav opened = openWavStream(name);
        EXPECT_EQ(opened.stream->PeakOfBlock(100, 199), [&] {
            int peak = 0;
            for (int i = 100; i <= 199; ++i) peak = std::max(peak, std::abs(int(values[std::size_t(i)])));
            return peak;
        }());
        // The last two arguments act as a ratio: 1, 2 doubles each point. Both block ends are
        // included, as the checks on 100, 17999 and 18000 show.
        opened.stream->ScaleBlock(100, 17999, 1, 2);  // across windows
    }
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].buttons, env::BoxButtons::YesNo);
    const auto after = onDisk(name);
    EXPECT_EQ(after[99], values[99]);
    EXPECT_EQ(after[100], values[100] * 2);
    EXPECT_EQ(after[17999], values[17999] * 2);
    EXPECT_EQ(after[18000], values[18000]);
}

TEST_F(Volume, ANoLeavesTheFileAndADollarNameAsksNothing) {
    const std::vector<std::int16_t> values{100, -200, 300, -400};
    const std::string asked = file("frage.wav", values);
    // Queues the answer for the one box that the first ScaleBlock asks.
    boxes.answers().push_back(env::BoxAnswer::No);
    openWavStream(asked).stream->ScaleBlock(0, 3, 1, 3);
    EXPECT_EQ(onDisk(asked), values);
    const std::string quiet = file("$temp.wav", values);
    // Cleared so that the empty check below covers only the "$" name.
    boxes.clear();
    openWavStream(quiet).stream->ScaleBlock(0, 3, 2, 1);
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(onDisk(quiet), (std::vector<std::int16_t>{50, -100, 150, -200}));
}

// Louder never clips: the level is lowered until the loudest point fits.
TEST_F(Volume, LouderStopsAtTheLargestValue) {
    const std::string name = file("$voll.wav", {20000, -10000, 5, -30000});
    openWavStream(name).stream->ScaleBlock(0, 3, 100, 400);  // 400 % is cut to 32767 / 30000: 109 %
    // 20000 * 109 / 100 = 21800 and -30000 becomes -32700, so the loudest point stays just under
    // 32767.
    EXPECT_EQ(onDisk(name), (std::vector<std::int16_t>{21800, -10900, 5, -32700}));
}

TEST_F(Volume, OtherFormatsCannotChangeTheirVolume) {
    const std::string name = folder.write("acht.wav", audio::wavFile(1, 8000, 8, "\x10\x20\x30"));
    OpenedWav opened = openWavStream(name);
    opened.stream->ScaleBlock(0, 2, 1, 2);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], "Lautst\xE4rke\xE4nderung f\xFCr diesen Sample-Typ nicht implementiert");
    EXPECT_EQ(opened.stream->PeakOfBlock(0, 2), 1);
    // The 8-bit stream also leaves a point unchanged when it is set.
    opened.stream->SetSample(0, 5);
    EXPECT_EQ(opened.stream->Sample(0), (0x10 - 128) * 256);
}

}  // namespace
}  // namespace nerq::wavecompare
