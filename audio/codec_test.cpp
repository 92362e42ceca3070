/*
 * Tests the MP3 codec's delay cut and limit with a converter of fixed output size, its set-up and
 * format errors, and decoding of small fixture files through libmpg123, whole and in parts. It
 * also covers the fallback tone for bad data, reopening after Close, the codec help text and the
 * driver version.
 */
#include "audio/codec.h"

#include <gtest/gtest.h>

#include "audio/audio_test_util.h"
#include "audio/codec_help.h"
#include "audio/fallback_tone.h"
#include "audio/mpg123_converter.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

// A converter that returns a chosen number of bytes counting up, to check the cuts.
class SizedConverter : public TConverter {
public:
    // Ignores its input and formats. Every Convert gives the first `bytes` bytes of pattern, so a
    // test can see which byte the cut kept first.
    explicit SizedConverter(std::size_t bytes) : bytes_(bytes) {}
    bool SetSourceFormat(const Mp3WaveFormat&) override { return true; }
    bool SetDestFormat(const PcmWaveFormat&) override { return true; }
    bool OpenStream() override { return true; }
    void Restart() override {}
    bool Convert(const char*, std::int64_t&, Bytes& output) override {
        const std::string bytes = pattern(bytes_);
        output.assign(bytes.begin(), bytes.end());
        return true;
    }
    bool CloseStream() override { return true; }
    int LastError() const override { return 0; }
    const std::string& DriverName() const override { return name_; }
    std::uint32_t DriverVersion() const override { return 0; }

private:
    std::size_t bytes_;
    std::string name_ = "sized";
};

TAudioSeg entry(std::uint8_t format, std::uint16_t rate, bool stereo) {
    TAudioSeg seg;
    seg.format = format;
    seg.sampleRate = rate;
    // The tests mark stereo with sound flags 9 and mono with 1.
    seg.soundFlags = stereo ? 9 : 1;
    return seg;
}

struct CutCase {
    std::uint8_t format;
    std::uint16_t rate;
    bool stereo;
    std::size_t decoded;
    bool first;
    std::int64_t limit;
    std::size_t expectedLength;
    std::size_t expectedStart;  // byte of the converter's output that comes first
};

// Traced through Decode: 10000 bytes as a first part with limit 100000 keep min(7216, 100000) =
// 7216 from byte 2784. 2000 bytes are not above the 2784 cut, so nothing is kept. Format 192 cuts
// 5170 instead. A later part with limit 3000 keeps bytes 0 to 2999.
TEST(TCodecMP3Decode, CutsTheDecoderDelayOfALimitedSoundAndKeepsToTheLimit) {
    const std::vector<CutCase> cases = {
        {32, 22050, false, 10000, true, 100000, 10000 - 2784, 2784},  // first part, limited
        {32, 22050, false, 10000, true, 0, 10000, 0},                // no limit: no cut
        {32, 22050, false, 10000, false, 100000, 10000, 0},          // later part: no cut
        {64, 44100, false, 2000, true, 100000, 0, 0},                // not above the cut
        {192, 44100, true, 10000, true, 100000, 10000 - 5170, 5170}, // 192 kbit/s
        {32, 22050, false, 10000, false, 3000, 3000, 0},             // shortened to the limit
        {32, 22050, false, 10000, true, 3000, 3000, 2784},
    };
    const std::string bytes = pattern(20000);
    for (const CutCase& c : cases) {
        // Each case gets a fresh codec whose converter returns c.decoded bytes.
        TCodecMP3 codec([&] { return std::make_unique<SizedConverter>(c.decoded); });
        ASSERT_TRUE(codec.Init(entry(c.format, c.rate, c.stereo)));
        Bytes output;
        // The fake converter never reads the input, so any length will do.
        std::int64_t used = 500;
        EXPECT_TRUE(codec.Decode(bytes.data(), used, c.first, output, c.limit));
        ASSERT_EQ(output.size(), c.expectedLength) << int(c.format) << " " << c.limit;
        if (!output.empty()) {
            // The converter's output and `bytes` both come from pattern, so the first kept byte is
            // checked against the pattern byte at the cut.
            EXPECT_EQ(output[0], bytes[c.expectedStart]);
        }
    }
}

TEST(TCodecMP3Init, SetsUpFromTheEntryOrRaisesTheTableMessage) {
    TCodecMP3 codec;
    ASSERT_TRUE(codec.Init(entry(32, 22050, false)));
    // Format 32 at 22050 Hz mono gives the bit rate 32768 in the source format.
    EXPECT_EQ(codec.SourceFormat(), getMP3FormatEx(22050, 32768, false));
    EXPECT_EQ(codec.DestFormat(), getPCMFormatEx(22050, false));
    TCodecMP3 fresh;
    try {
        // Format 100 gets no bit rate, so getMP3FormatEx raises its table message and the codec
        // stays not ready.
        fresh.Init(entry(100, 22050, false));
        ADD_FAILURE();
    } catch (const NerqError& error) {
        EXPECT_STREQ(error.what(), "getMP3FormatEx: Die Kombination Mono 22050 Hz, Bitrate=0 ist bisher nicht vorgesehen.");
    }
    EXPECT_FALSE(fresh.Ready());
    CodecFactory factory;
    // Format codes below 32 are refused. A codec from the factory needs its own Init.
    EXPECT_FALSE(codec.CanDecode(entry(31, 22050, false), factory));
    ASSERT_TRUE(codec.CanDecode(entry(64, 44100, false), factory));
    EXPECT_TRUE(factory()->Init(entry(64, 44100, false)));
}

Bytes decodeWhole(TCodecMP3& codec, const std::string& data, bool first, std::int64_t limit) {
    Bytes output;
    std::int64_t used = std::int64_t(data.size());
    EXPECT_TRUE(codec.Decode(data.data(), used, first, output, limit));
    // The whole fixture is reported used in one part.
    EXPECT_EQ(used, std::int64_t(data.size()));
    return output;
}

TEST(TCodecMP3Decode, DecodesTheFixturesThroughLibmpg123) {
    struct Case {
        const char* file;
        std::uint8_t format;
        std::uint16_t rate;
        bool stereo;
        std::size_t bytes;  // frames x samples per frame x 2 x channels
    };
    // Example: 41 frames of 576 samples at 2 bytes, mono, give 47232 bytes. The stereo fixture has
    // format 0, so it is set up through Setup with 57344, which is 56 × 1024.
    for (const Case& c : {Case{"tone_22050_mono_32k.mp3", 32, 22050, false, 41 * 576 * 2},
                          Case{"tone_44100_mono_48k.mp3", 64, 44100, false, 21 * 1152 * 2},
                          Case{"tone_22050_stereo_56k.mp3", 0, 22050, true, 22 * 576 * 4}}) {
        TCodecMP3 codec;
        if (c.format != 0) {
            ASSERT_TRUE(codec.Init(entry(c.format, c.rate, c.stereo)));
        } else {
            ASSERT_TRUE(codec.Setup(c.rate, 57344, c.stereo));
        }
        ASSERT_TRUE(codec.Open());
        EXPECT_EQ(codec.DriverName(), "libmpg123");
        const std::string data = readFile(fixture(c.file));
        EXPECT_EQ(decodeWhole(codec, data, true, 0).size(), c.bytes) << c.file;
        // The same sound again as a first part starts afresh.
        EXPECT_EQ(decodeWhole(codec, data, true, 100000).size(), std::min<std::size_t>(c.bytes - 2784, 100000));
    }
}

// Parts cut anywhere inside a frame decode to the same sound as the whole.
TEST(TCodecMP3Decode, PartsOfOneSoundContinueAcrossFrameBoundaries) {
    const std::string data = readFile(fixture("tone_22050_mono_32k.mp3"));
    TCodecMP3 whole;
    whole.Init(entry(32, 22050, false));
    whole.Open();
    const Bytes expected = decodeWhole(whole, data, true, 0);
    TCodecMP3 parts;
    parts.Init(entry(32, 22050, false));
    parts.Open();
    Bytes joined;
    // The data goes in parts of 1000 bytes, the last one shorter. Only the first part is marked
    // first, so the decoder carries frames split across parts.
    for (std::size_t at = 0; at < data.size(); at += 1000) {
        Bytes out;
        std::int64_t used = std::int64_t(std::min<std::size_t>(1000, data.size() - at));
        parts.Decode(data.data() + at, used, at == 0, out, 0);
        joined.insert(joined.end(), out.begin(), out.end());
    }
    EXPECT_EQ(joined, expected);
}

TEST(TMpg123Converter, GaplessDecodingGivesTheSourceSampleCount) {
    TMpg123Converter converter;
    PcmWaveFormat dest = getPCMFormatEx(32000, false);
    ASSERT_TRUE(converter.SetDestFormat(dest));
    ASSERT_TRUE(converter.OpenStream());
    const std::string data = readFile(fixture("tone_32000_mono_48k_info.mp3"));
    std::int64_t used = std::int64_t(data.size());
    Bytes output;
    ASSERT_TRUE(converter.Convert(data.data(), used, output));
    // With gapless decoding the output is 16000 samples of 2 bytes: half a second at 32000 Hz.
    EXPECT_EQ(output.size(), 16000u * 2);
}

TEST(TCodecMP3Decode, UndecodableDataGivesTheFallbackTone) {
    stream::TestFolder folder;
    const std::string wrongRate = readFile(fixture("tone_44100_mono_48k.mp3"));
    // Pattern bytes, zeros and a 44100 Hz file all fail against a 22050 Hz set-up. Each gives the
    // fallback tone in place of sound.
    for (const std::string& data : {pattern(5000), std::string(3000, '\0'), wrongRate}) {
        TCodecMP3 codec;
        codec.Init(entry(32, 22050, false));  // 22050 Hz expected
        codec.Open();
        Bytes output;
        std::int64_t used = std::int64_t(data.size());
        EXPECT_FALSE(codec.Decode(data.data(), used, true, output, 0));
        EXPECT_EQ(output, fallbackTone());
    }
    // Without Init the codec is not ready, so Decode gives the tone at once.
    TCodecMP3 notReady;
    Bytes output;
    std::int64_t used = 4;
    EXPECT_FALSE(notReady.Decode("abcd", used, true, output, 0));
    EXPECT_EQ(output.size(), kFallbackToneBytes);
}

TEST(TCodecMP3, ACodecClosedAfterOneSoundOpensAgainForTheNext) {
    TCodecMP3 codec;
    codec.Init(entry(32, 22050, false));
    ASSERT_TRUE(codec.Open());
    // Close drops the converter, and Open builds a new one from the formats Init stored.
    codec.Close();
    EXPECT_EQ(codec.Converter(), nullptr);
    ASSERT_TRUE(codec.Open());
    EXPECT_EQ(decodeWhole(codec, readFile(fixture("tone_22050_mono_32k.mp3")), true, 0).size(), 41u * 576 * 2);
}

TEST(CodecHelpText, NamesTheDriverWhenThereIsOne) {
    TCodecMP3 codec;
    const std::string none = CodecHelpText(&codec);
    // rfind at position 0 tests that the text starts with this prefix. A codec that was never
    // opened has no driver name.
    EXPECT_EQ(none.rfind("Auf Ihrem PC ist kein funktionierender mp3-Codec installiert.\r\r"
                         "Suchen Sie nach dem fehlerhaften mp3-Codec bei\r"
                         "Start/Einstellungen/Systemsteuerung/Sounds und ",
                         0),
              0u);
    EXPECT_NE(none.find(text::de("Audiogeräte/Hardware/Audiocodecs\r")), std::string::npos);
    // The last 32 characters close the text.
    EXPECT_EQ(none.substr(none.size() - 32), "fehlerhaften Codecs wiederholen.");
    codec.Init(entry(32, 22050, false));
    codec.Open();
    // After Open, the driver name libmpg123 appears in the first line.
    EXPECT_EQ(CodecHelpText(&codec).rfind("Auf Ihrem PC arbeitet der installierte mp3-Codec\rlibmpg123\rnicht einwandfrei.\r\r", 0), 0u);
}

TEST(Mpg123Driver, IsAvailableWithItsVersion) {
    EXPECT_TRUE(EnableMP3Codec());
    TMpg123Converter converter;
    // The first space is the one before "build", so the major.minor part holds none. The major
    // version is 1.
    EXPECT_EQ(DriverVersionText(converter).find(" build "), DriverVersionText(converter).find(' '));
    EXPECT_EQ(converter.DriverVersion() >> 24, 1u);
}

}  // namespace
}  // namespace nerq::audio
