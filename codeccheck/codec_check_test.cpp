#include "codeccheck/codec_check.h"

#include <gtest/gtest.h>

#include <array>

#include "audio/fake_wave_device.h"
#include "audio/mpeg_frame.h"
#include "audio/waver.h"
#include "codeccheck/test_sounds.h"
#include "common/text/nerq_error.h"
#include "platform/loop/simple_loop.h"

namespace nerq::codeccheck {
namespace {

class CodecCheck : public ::testing::Test {
protected:
    Memo memo() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    // The bytes the device was given, as 16-bit samples; the largest magnitude among them.
    int loudest() const {
        int peak = 0;
        for (const audio::Bytes& data : device.writes())
            for (std::size_t i = 0; i + 1 < data.size(); i += 2)
                peak = std::max(peak, std::abs(int(std::int16_t(std::uint8_t(data[i]) | data[i + 1] << 8))));
        return peak;
    }

    loop::SimpleLoop loop;
    audio::FakeWaveDevice device;
    audio::TWaver waver{loop, device};
    std::vector<std::string> lines;
};

TEST_F(CodecCheck, TheTestSoundsAreOfTheCheckedFormat) {
    for (std::string_view sound : {testSound1(), testSound2()}) {
        ASSERT_GE(sound.size(), 4u);
        const std::array<unsigned char, 4> header{std::uint8_t(sound[0]), std::uint8_t(sound[1]),
                                                  std::uint8_t(sound[2]), std::uint8_t(sound[3])};
        EXPECT_EQ(audio::readMpegFrameHeader(header), (audio::MpegFrameInfo{1, false, 3, 48, 44100, 3}));
    }
    EXPECT_LT(testSound1().size(), testSound2().size());
}

// This machine decodes MP3 through libmpg123: the driver is named, both sounds go to the device.
TEST_F(CodecCheck, DecodesAndPlaysBothSounds) {
    EXPECT_TRUE(runCodecCheck(waver, memo()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("libmpg123, Version ", 0), 0u) << lines[0];
    ASSERT_FALSE(device.calls.empty());
    EXPECT_EQ(device.calls.front().format, (audio::PcmFormat{16, 1, 44100}));
    while (device.completeOne() || loop.processEvents()) {
    }
    std::size_t bytes = 0;
    for (const audio::Bytes& data : device.writes()) bytes += data.size();
    // 90 frames of 1152 samples, less the encoder's delay and padding that gapless decoding drops.
    EXPECT_GT(bytes, 85u * 1152 * 2);
    EXPECT_LE(bytes, 92u * 1152 * 2 + 2 * 4410);
    EXPECT_GT(loudest(), 8000);  // the chimes, not silence or the fallback tone
    EXPECT_LT(loudest(), 16000);
}

// Without a decoder the learner hears nothing, is told what to install, and the outcome is a
// failure even when the second check runs.
TEST_F(CodecCheck, WithoutADecoderTheHintIsShownAndTheCheckFails) {
    EXPECT_FALSE(runCodecCheck(waver, memo(), missingDecoder));
    EXPECT_EQ(lines, (std::vector<std::string>{"kein MP3-Dekoder, Version 0.0 build 0", kMustInstall, kPackageHint,
                                               "kein MP3-Dekoder, Version 0.0 build 0"}));
    EXPECT_TRUE(device.writes().empty());
}

TEST_F(CodecCheck, ADecoderThatThrowsIsAFailureToo) {
    const audio::TCodecMP3::ConverterFactory throwing = []() -> std::unique_ptr<audio::TConverter> {
        throw NerqError("kaputt");
    };
    EXPECT_FALSE(runCodecCheck(waver, memo(), throwing));
    EXPECT_EQ(lines, (std::vector<std::string>{kMustInstall, kPackageHint}));
}

}  // namespace
}  // namespace nerq::codeccheck
