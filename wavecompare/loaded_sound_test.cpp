/*
 * Loads a generated 16-bit WAV file and a text file named .wav, then checks the stream and pyramid
 * of the flat sound.
 */
#include "wavecompare/loaded_sound.h"

#include <gtest/gtest.h>

#include "audio/audio_test_util.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare {
namespace {

TEST(LoadedSound, AWavFileIsReadyWithItsSignature) {
    stream::TestFolder folder;
    const auto values = soundLike(5000);
    const std::string file = folder.write("a.wav", audio::wavFile(1, 8000, 16, le16Bytes(values)));
    const LoadResult result = loadSound(file);
    ASSERT_TRUE(result.sound) << result.problem;
    EXPECT_EQ(result.sound->stream->Count(), 5000);
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // The pyramid's range over all 5000 points must equal the smallest and largest values written.
    EXPECT_EQ(result.sound->pyramid->range(0, 4999), (MinMax{*lo, *hi}));
    EXPECT_EQ(result.sound->signature, fileSignature(file));

    const LoadResult bad = loadSound(folder.write("b.wav", "kein Klang"));
    EXPECT_FALSE(bad.sound);
    EXPECT_FALSE(bad.problem.empty());
    // The rejected file still exists, and its signature says so.
    EXPECT_TRUE(bad.signature.exists);
}

TEST(LoadedSound, TheFlatCurveLiesOnZero) {
    const auto flat = flatSound();
    EXPECT_EQ(flat->stream->Count(), 2);
    EXPECT_EQ(flat->stream->FormatIndex(), kFormat8Mono);
    EXPECT_EQ(flat->stream->Rate(), 44100u);
    // Both 8-bit points of 128 read as zero.
    EXPECT_EQ(flat->pyramid->range(0, 1), (MinMax{0, 0}));
}

}  // namespace
}  // namespace nerq::wavecompare
