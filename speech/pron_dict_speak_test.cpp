/*
 * Checks speaking through TPronDict end to end. The fixture builds the nine words of kWords in a
 * fresh folder and attaches the rig's wave output. speak turns UTF-8 into charset-204 keys, runs
 * Speak and turns the protocol lines back into UTF-8. played drains the rig and shrinks all device
 * writes to byte runs. Word i sounds as soundOf(i), so each expected sound names the kWords index
 * that should have been chosen. The last test builds its own one-entry dictionary to reach the MP3
 * codec.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio_test_util.h"
#include "speech/pron_dict.h"
#include "speech/pron_dict_test_util.h"

namespace nerq::speech {
namespace {

// Sounds as runs of equal bytes, "3x12 0x4410", so that a difference reads at a glance.
std::string runs(const std::string& bytes) {
    // Groups equal neighbours: bytes {1,1,1,2} give "1x3 2x1". Bytes go through unsigned char so
    // that values above 127 print as 128 to 255.
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t n = 1;
        while (i + n < bytes.size() && bytes[i + n] == bytes[i]) ++n;
        out += (out.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(bytes[i])) + "x" + std::to_string(n);
        i += n;
    }
    return out;
}

// The sound test::buildWords gives the i-th word.
std::string soundOf(std::size_t i) { return std::string(8 + 2 * i, static_cast<char>(i + 1)); }
// 16-bit mono at 22050 Hz: 100 ms is 2205 samples, so 4410 zero bytes. The sample count is floored
// before doubling.
std::string silence(int milliseconds) { return std::string(std::size_t(22050 * milliseconds / 1000 * 2), '\0'); }

// The order matters. Index 2, "%%fehlt", is what a missing word plays. "кот" exists for speakers 1
// and 2, and "жук" only for speaker 1.
const std::vector<test::Word> kWords{
    {"дом", 204, 0}, {"да", 204, 0}, {"%%fehlt", 0, 0}, {"ба", 204, 0}, {"бу", 204, 0},
    {"бы", 204, 0},  {"кот", 204, 1}, {"кот", 204, 2}, {"жук", 204, 1},
};

class SpeakFromDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        dict.setFileName(test::buildWords(rig.folder, kWords));
        dict.setWaver(&rig.waver);
    }
    // Everything the device played, in order.
    std::string played() {
        // Device writes are never cleared here, so a second call returns everything since the
        // start, as the range test expects.
        rig.playOut();
        std::string all;
        for (const audio::Bytes& write : rig.device.writes()) all.append(write.begin(), write.end());
        return runs(all);
    }
    // speaker goes by reference, so a speaker change inside the string lands in this local copy.
    std::vector<std::string> speak(const std::string& utf8, int speaker = kAnySpeaker) {
        std::vector<std::string> protocol;
        dict.Speak(keyFromUtf8(utf8, 204), 204, &protocol, speaker);
        for (std::string& line : protocol) line = keyToUtf8(line, 204);
        return protocol;
    }

    audio::WaverRig rig;
    TPronDict dict;
};

// Words are split at '_' and each is named in the protocol. The string closes with "<end>" and 100
// ms of silence.
TEST_F(SpeakFromDictionary, WordsPlayTheirSoundsThenTheFinalSilence) {
    EXPECT_EQ(speak("дом_да"), (std::vector<std::string>{"дом", "да", "<end>"}));
    EXPECT_EQ(played(), runs(soundOf(0) + soundOf(1) + silence(100)));
}

TEST_F(SpeakFromDictionary, AMissingWordPlaysTheMissingWordSound) {
    EXPECT_EQ(speak("стол"), (std::vector<std::string>{"стол ???", "<end>"}));
    EXPECT_EQ(played(), runs(soundOf(2) + silence(100)));
}

// Speaker 3 has no "жук", so only the fallback reaches speaker 1's recording. "кот" for speaker 2
// is found directly, so word 8 and then word 7 play.
TEST_F(SpeakFromDictionary, SpeakerFallbackFindsAnotherSpeakerOnlyWhenAllowed) {
    EXPECT_TRUE(dict.SpeakWord(keyFromUtf8("жук", 204), 204, 0, true, 3));
    EXPECT_FALSE(dict.SpeakWord(keyFromUtf8("жук", 204), 204, 0, false, 3));
    EXPECT_TRUE(dict.SpeakWord(keyFromUtf8("кот", 204), 204, 0, false, 2));
    EXPECT_EQ(played(), runs(soundOf(8) + soundOf(7)));
}

TEST_F(SpeakFromDictionary, SpeakerCycleSaysEachSpeakersRecording) {
    speak(":s<3_кот");  // speaker 0 has none: that pass ends at once
    // Speaker 1's "кот" (word 6), half a second of silence, speaker 2's (word 7), then the closing
    // silence.
    EXPECT_EQ(played(), runs(soundOf(6) + silence(500) + soundOf(7) + silence(100)));
}

TEST_F(SpeakFromDictionary, RangeSpeaksTheEntriesBetweenTwoKeys) {
    // Both ends of a spoken range are played.
    speak("ба_.._бу");
    EXPECT_EQ(played(), runs(soundOf(3) + soundOf(4) + silence(100)));
    // The direct range adds ба, бу and бы after the earlier output, with no closing silence.
    EXPECT_TRUE(dict.SpeakRange(keyFromUtf8("б", 204), keyFromUtf8("бя", 204), 204));
    EXPECT_EQ(played(), runs(soundOf(3) + soundOf(4) + silence(100) + soundOf(3) + soundOf(4) + soundOf(5)));
}

TEST_F(SpeakFromDictionary, PausesAndSoundFilesGoToTheWaveOutputWithTheirTags) {
    std::vector<int> starts;
    // Records the tag of each segment as it starts.
    rig.waver.OnSegPlayStart = [&](int tag) { starts.push_back(tag); };
    const std::string wav = rig.folder.write("extra.wav", audio::wavFile(1, 22050, 16, std::string(400, 'a')));
    // :n sets the tag for what follows, :P1 comes out as 100 ms, and :w plays the quoted file,
    // whose 400 data bytes sound between the words.
    speak(":n3_дом_:P1_:w\"" + wav + "\"_:n4_да");
    EXPECT_EQ(played(), runs(soundOf(0) + silence(100) + std::string(400, 'a') + soundOf(1) + silence(100)));
    // Exactly three starts are reported, with tags 3, 4 and 0 in that order.
    EXPECT_EQ(starts, (std::vector<int>{3, 4, 0}));
}

TEST_F(SpeakFromDictionary, AnUnplayableSoundFileIsReportedAndTheStringGoesOn) {
    // The file name still enters the protocol. The failure becomes one message box naming the
    // file, and the next word plays.
    EXPECT_EQ(speak(":wnowhere.wav_да"), (std::vector<std::string>{"nowhere.wav", "да", "<end>"}));
    EXPECT_EQ(played(), runs(soundOf(1) + silence(100)));
    ASSERT_EQ(rig.boxes.messages().size(), 1u);
    EXPECT_NE(rig.boxes.messages()[0].text.find("nowhere.wav"), std::string::npos);
}

TEST_F(SpeakFromDictionary, AMissingSoundFileIsReportedOnceAndPlaysAsSilence) {
    // Without the RSO file every entry plays as zeros of its own length. The report stamp is
    // global, so it is reset first; otherwise a message from an earlier test could hold this one
    // back.
    std::filesystem::remove(rig.folder.path("TESTDE00.rso"));
    forgetMissingSoundReport();
    speak("дом_да");
    EXPECT_EQ(played(), runs(std::string(soundOf(0).size() + soundOf(1).size(), '\0') + silence(100)));
    ASSERT_EQ(rig.boxes.messages().size(), 1u);  // not again within ten seconds
    // The message starts with the missing path followed by the carriage return.
    EXPECT_EQ(rig.boxes.messages()[0].text.rfind(rig.folder.path("TESTDE00.rso") + "\rDie Sound-Dateien", 0), 0u);
}

TEST_F(SpeakFromDictionary, SoundFilesAreFoundInTheSecondFolderToo) {
    const std::string other = rig.folder.path("sounds");
    std::filesystem::create_directory(other);
    // The RSO file moves into a folder named by RSOPath. The dictionary is closed before reopening
    // because the same name again would not reread the property file.
    std::filesystem::rename(rig.folder.path("TESTDE00.rso"), other + "/TESTDE00.rso");
    rig.folder.write("TESTDE.ini", "[File]\r\nRSOPath=" + other + "\r\n");
    dict.setFileName("");
    dict.setFileName(rig.folder.path("TESTDE??.AIX"));
    // The lookup falls through to the RSO folder, and nothing is reported.
    EXPECT_EQ(dict.SoundFileName(kBuiltSoundFileCode, true), other + "/TESTDE00.rso");
    speak("да");
    EXPECT_EQ(played(), runs(soundOf(1) + silence(100)));
    EXPECT_TRUE(rig.boxes.messages().empty());
}

TEST(SpeakMp3Entry, DecodesThroughTheCodecPrototype) {
    audio::WaverRig rig;
    const std::string testdata = NERQ_AUDIO_TESTDATA "/";
    // The only entry is an MP3 file from the audio test data, so PlayEntry must go through the
    // codec prototype.
    buildDictionary("TESTDE", rig.folder.path(""), {{"ton", 0, 0, testdata + "tone_22050_mono_32k.mp3"}});
    TPronDict dict;
    dict.setFileName(rig.folder.path("TESTDE??.AIX"));
    dict.setWaver(&rig.waver);
    ASSERT_TRUE(dict.SpeakWord("ton", 0, 0, false, kAnySpeaker));
    rig.playOut();
    ASSERT_FALSE(rig.device.calls.empty());
    // The device is opened for the decoded PCM format.
    EXPECT_EQ(rig.device.calls[0].format, (audio::PcmFormat{16, 1, 22050}));
    std::size_t bytes = 0;
    int loud = 0;
    for (const audio::Bytes& write : rig.device.writes()) {
        bytes += write.size();
        // Samples are read as little-endian 16-bit values. Counting those louder than 1000 tells a
        // tone from silence.
        for (std::size_t i = 0; i + 1 < write.size(); i += 2)
            loud += std::abs(static_cast<std::int16_t>(std::uint8_t(write[i]) | std::uint8_t(write[i + 1]) << 8)) > 1000;
    }
    EXPECT_GT(bytes, 2000u);
    EXPECT_GT(loud, 100);  // a tone, not silence
}

}  // namespace
}  // namespace nerq::speech
