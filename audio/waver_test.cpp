#include "audio/waver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "audio/audio_test_util.h"
#include "audio/fallback_tone.h"
#include "audio/mpg123_converter.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/watch/watch_test_util.h"

#include <filesystem>
#include <stdexcept>

namespace nerq::audio {
namespace {

using Sizes = std::vector<std::size_t>;

Sizes sizes(const std::vector<Bytes>& writes) {
    Sizes out;
    for (const Bytes& w : writes) out.push_back(w.size());
    return out;
}

TEST(TWaverQueue, ALongFilePartPlaysAsBuffersOfAtMost73728BytesTwoAtATime) {
    WaverRig rig;
    const std::string data = pattern(200000);
    const std::string file = rig.folder.write("long.raw", "xyz" + data);
    ASSERT_TRUE(rig.waver.AddSegment(16, 1, 5, nullptr, 0, 200000, 3, file, 22050));
    rig.playOut();
    const std::vector<Bytes> writes = rig.device.writes();
    EXPECT_EQ(sizes(writes), (Sizes{73728, 73728, 52544}));
    std::string played;
    for (const Bytes& w : writes) played.append(w.begin(), w.end());
    EXPECT_EQ(played, data);
    EXPECT_EQ(rig.device.maxPending, 2u);
    EXPECT_EQ(rig.device.sequence(), (std::vector<std::string>{"open", "write", "write", "write", "close"}));
    EXPECT_FALSE(rig.waver.playing());
}

TEST(TWaverQueue, AFormatChangeWaitsForTheDeviceToRunEmptyAndReopens) {
    WaverRig rig;
    std::vector<std::string> events;
    rig.waver.OnOpen = [&](unsigned) { events.push_back("OnOpen"); };
    rig.waver.OnClose = [&](unsigned) { events.push_back("OnClose"); };
    rig.waver.OnPlayStop = [&] { events.push_back("OnPlayStop"); };
    const std::string file = rig.folder.write("a.raw", pattern(1000));
    rig.waver.AddSegment(16, 2, 1, nullptr, 0, 1000, 0, file, 44100);
    rig.waver.AddSegment(16, 1, 2, nullptr, 0, 500, 0, file, 22050);
    EXPECT_EQ(rig.device.writes().size(), 1u);  // the second waits for the first to end
    rig.playOut();
    ASSERT_EQ(rig.device.calls.size(), 6u);
    EXPECT_EQ(rig.device.sequence(), (std::vector<std::string>{"open", "write", "close", "open", "write", "close"}));
    EXPECT_EQ(rig.device.calls[0].format, (PcmFormat{16, 2, 44100}));
    EXPECT_EQ(rig.device.calls[3].format, (PcmFormat{16, 1, 22050}));
    // OnClose only once the second sound is over, although the device closed in between.
    EXPECT_EQ(events, (std::vector<std::string>{"OnOpen", "OnPlayStop", "OnOpen", "OnPlayStop", "OnClose"}));
}

TEST(TWaverQueue, SilenceTakesTheFormatOfTheLastQueuedSegment) {
    WaverRig rig;
    rig.waver.AddSilence(100, 0);  // empty queue: 16-bit mono at the current rate, 22050
    EXPECT_EQ(rig.device.writes().back().size(), 2205u * 2);
    const std::string file = rig.folder.write("s.raw", pattern(400));
    rig.waver.AddSegment(16, 2, 0, nullptr, 0, 400, 0, file, 44100);
    rig.waver.AddSilence(10, 0);
    rig.waver.AddSilence(1000, 0);  // 176400 bytes: split into buffers of at most 73728
    rig.playOut();
    EXPECT_EQ(sizes(rig.device.writes()), (Sizes{4410, 400, 1764, 73728, 73728, 28944}));
    const std::vector<Bytes> writes = rig.device.writes();
    for (std::size_t i = 2; i < writes.size(); ++i)
        EXPECT_EQ(std::count(writes[i].begin(), writes[i].end(), 0), std::ptrdiff_t(writes[i].size()));
    for (int i = 0; i < 3; ++i) rig.waver.AddSegment(8, 1, 0, nullptr, 0, 400, 0, file, 8000);  // one waits
    rig.waver.AddSilence(10, 0);
    rig.playOut();
    EXPECT_EQ(rig.device.writes().back(), Bytes(80, char(128)));  // 8-bit silence is 128
}

TEST(TWaverQueue, EachNewTagIsReportedOnceWhenItStartsToSound) {
    WaverRig rig;
    std::vector<int> starts;
    std::vector<int> oneBuffer;
    rig.waver.OnSegPlayStart = [&](int tag) { starts.push_back(tag); };
    rig.waver.On1Buffer = [&](int tag) { oneBuffer.push_back(tag); };
    const std::string file = rig.folder.write("t.raw", pattern(1000));
    for (int tag : {7, 7, 8, 8, 9}) rig.waver.AddSegment(16, 1, tag, nullptr, 0, 1000, 0, file, 22050);
    EXPECT_EQ(starts, (std::vector<int>{7}));
    rig.device.completeOne();
    rig.settle();
    EXPECT_EQ(starts, (std::vector<int>{7}));  // the second 7 sounds now
    rig.device.completeOne();
    rig.settle();
    EXPECT_EQ(starts, (std::vector<int>{7, 8}));
    rig.playOut();
    EXPECT_EQ(starts, (std::vector<int>{7, 8, 9}));
    // Down to one buffer after each finished one (the next is sent right after), and the
    // last report when the device has run empty.
    EXPECT_EQ(oneBuffer, (std::vector<int>{7, 7, 8, 8, 9}));
}

TEST(TWaverQueue, BuffersWithAUserObjectComeBackToTheCaller) {
    WaverRig rig;
    std::vector<std::pair<Bytes, int>> done;
    rig.waver.OnPlayDone = [&](Bytes buffer, int, const UserObject& user) {
        done.emplace_back(std::move(buffer), user ? *static_cast<int*>(user.get()) : -1);
    };
    rig.waver.AddBuffer(16, 1, nullptr, std::make_shared<int>(42), 0, Bytes(100, 'a'), 22050);
    rig.waver.AddBuffer(16, 1, nullptr, nullptr, 0, Bytes(50, 'b'), 22050);
    rig.waver.AddBuffer(16, 1, nullptr, std::make_shared<int>(43), 0, Bytes(10, 'c'), 22050);
    rig.playOut();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0], std::make_pair(Bytes(100, 'a'), 42));
    EXPECT_EQ(done[1], std::make_pair(Bytes(), -1));
    EXPECT_EQ(done[2], std::make_pair(Bytes(10, 'c'), 43));
}

// Stopping is done when Stop returns, and nothing else of the loop ran inside it: a command
// that stops the sound once ran every waiting command nested inside itself.
TEST(TWaverQueue, StopRunsNothingElseOfTheLoop) {
    WaverRig rig;
    for (int i = 0; i < 3; ++i) rig.waver.AddBuffer(16, 1, nullptr, nullptr, 0, Bytes(10), 22050);
    ASSERT_EQ(rig.waver.BuffersAtDevice(), 2);
    bool ran = false;
    rig.loop.post([&] { ran = true; });
    rig.waver.Stop();
    EXPECT_FALSE(ran);
    EXPECT_EQ(rig.waver.BuffersAtDevice(), 0);
    EXPECT_EQ(rig.waver.QueuedSegments(), 0u);
    EXPECT_FALSE(rig.waver.playing());
    rig.settle();  // the device's late reports of the dropped buffers change nothing
    EXPECT_TRUE(ran);
    EXPECT_EQ(rig.waver.BuffersAtDevice(), 0);
    rig.waver.AddBuffer(16, 1, nullptr, nullptr, 0, Bytes(10, 'n'), 22050);
    rig.playOut();
    EXPECT_EQ(rig.device.writes().back(), Bytes(10, 'n'));
}

TEST(TWaverQueue, StopDropsTheQueueAndGivesBackQueuedCallerBuffers) {
    WaverRig rig;
    int closes = 0;
    int returned = 0;
    rig.waver.OnClose = [&](unsigned) { ++closes; };
    rig.waver.OnPlayDone = [&](Bytes buffer, int, const UserObject& user) { returned += user && !buffer.empty(); };
    for (int i = 0; i < 4; ++i) rig.waver.AddBuffer(16, 1, nullptr, std::make_shared<int>(i), 0, Bytes(10), 22050);
    EXPECT_EQ(rig.waver.QueuedSegments(), 2u);
    rig.waver.Stop();
    rig.settle();
    EXPECT_EQ(returned, 4);
    EXPECT_EQ(rig.waver.QueuedSegments(), 0u);
    EXPECT_EQ(rig.waver.BuffersAtDevice(), 0);
    EXPECT_FALSE(rig.waver.playing());
    EXPECT_EQ(closes, 1);
}

// The device's events reach the loop together; one whose handling throws does not take the
// later ones with it.
TEST(TWaverDevice, EventsAfterOneWhoseHandlingThrowsStillArrive) {
    WaverRig rig;
    std::vector<std::string> events;
    rig.waver.OnOpen = [&](unsigned) {
        events.push_back("OnOpen");
        throw std::runtime_error("handler");
    };
    rig.waver.OnClose = [&](unsigned) { events.push_back("OnClose"); };
    const std::string file = rig.folder.write("a.raw", pattern(1000));
    rig.waver.AddSegment(16, 1, 0, nullptr, 0, 1000, 0, file, 22050);
    rig.waver.Stop();  // opened, buffer done and closed, all before the loop runs
    EXPECT_THROW(rig.loop.processEvents(), std::runtime_error);
    rig.settle();
    EXPECT_EQ(events, (std::vector<std::string>{"OnOpen", "OnClose"}));
}

TEST(TWaverDevice, AFailedOpeningIsReportedOnceThenOnlyTheShortMessage) {
    WaverRig rig;
    rig.device.openResult = kNoDriver;
    EXPECT_FALSE(rig.waver.AddSilence(10, 0));
    ASSERT_EQ(rig.boxes.messages().size(), 2u);
    EXPECT_EQ(rig.boxes.messages()[0].text.rfind(text::de("Ihr PC ist nicht für Sound-Wiedergabe eingerichtet.\r"), 0),
              0u);
    EXPECT_NE(rig.boxes.messages()[0].text.find("\r\r(" + deviceErrorText(kNoDriver) + ")"), std::string::npos);
    const std::string shortBox = text::de("OpenWaveOut: zurzeit ist kein Wiedergabegerät verfügbar");
    EXPECT_EQ(rig.boxes.messages()[1].text, shortBox);
    rig.device.openResult = kDeviceOk;  // the device-failed flag stays
    EXPECT_FALSE(rig.waver.AddSilence(10, 0));
    ASSERT_EQ(rig.boxes.messages().size(), 3u);
    EXPECT_EQ(rig.boxes.messages()[2].text, shortBox);
    EXPECT_EQ(rig.device.sequence(), (std::vector<std::string>{"open"}));  // never asked again
    EXPECT_EQ(rig.waver.QueuedSegments(), 0u);
}

TEST(TWaverDevice, AFailedWriteIsReportedAndEndsPlaying) {
    WaverRig rig;
    rig.device.writeResult = kNoMemory;
    int done = 0;
    rig.waver.OnPlayDone = [&](Bytes, int, const UserObject&) { ++done; };
    rig.waver.AddSilence(2000, 0);  // two buffers: the rest is dropped after the first fails
    rig.settle();
    ASSERT_EQ(rig.boxes.messages().size(), 1u);
    EXPECT_EQ(rig.boxes.messages()[0].text, deviceErrorText(kNoMemory));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(rig.waver.playing());
    // Not a failed device: the next sound opens it again.
    rig.device.writeResult = kDeviceOk;
    EXPECT_TRUE(rig.waver.AddSilence(10, 0));
}

TEST(TWaverDevice, DeviceNumbersBeyondTheDevicesPresentMeanTheWaveMapper) {
    WaverRig rig;
    rig.device.devices = 1;
    rig.waver.SetDeviceToOpen(99);
    EXPECT_EQ(rig.waver.DeviceToOpen(), kWaveMapper);
    rig.waver.SetDeviceToOpen(0);
    EXPECT_EQ(rig.waver.DeviceToOpen(), 0u);
    EXPECT_TRUE(rig.waver.CheckDevice());
    rig.device.openResult = kBadDeviceId;
    EXPECT_FALSE(rig.waver.CheckDevice());
    EXPECT_TRUE(rig.boxes.messages().empty());
}

TEST(TWaverFiles, AWavFilePlaysItsDataChunk) {
    WaverRig rig;
    const std::string data = pattern(3000);
    const std::string file = rig.folder.write("a.wav", wavFile(2, 11025, 16, data));
    ASSERT_TRUE(rig.waver.PlayFile(file, 3));
    rig.playOut();
    ASSERT_EQ(rig.device.writes().size(), 1u);
    const Bytes played = rig.device.writes()[0];
    EXPECT_EQ(std::string(played.begin(), played.end()), data);
    EXPECT_EQ(rig.device.calls[0].format, (PcmFormat{16, 2, 11025}));
}

TEST(TWaverFiles, FilesThatAreNeitherWavNorMp3OrCannotBePlayedRaiseTheMessage) {
    WaverRig rig;
    const std::string message = text::de("\rist nicht auffindbar, beschädigt oder keine .WAV-Datei");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing.wav", ""},
        {"empty.mp3", "-"},
        {"text.txt", "plain text, long enough to be a header of forty-four bytes"},
        {"rate0.wav", wavFile(1, 0, 16, pattern(100))},
        {"huge.wav", wavFile(1, 4000000000u, 16, pattern(100))},
        {"bits24.wav", wavFile(1, 22050, 24, pattern(99))},
        {"three.mp3", "\xFF\xFB\x30"},
        {"layer0.mp3", "\xFF\xF9\x30\xC4" + pattern(996)},  // reserved layer bits: no frame
        {"noframe.mp3", "ID3" + pattern(997)},
        {"fifo.wav", "FIFO"},
        {"fifo.mp3", "FIFO"},
    };
    for (const auto& [name, contents] : cases) {
        const std::string file = contents.empty() || contents == "FIFO"
                                     ? rig.folder.path(name)
                                     : rig.folder.write(name, contents == "-" ? "" : contents);
        if (contents == "FIFO") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        try {
            rig.waver.PlayFile(file, 0);
            ADD_FAILURE() << name << " was accepted";
        } catch (const NerqError& error) {
            EXPECT_EQ(error.what(), file + message) << name;
        }
    }
    EXPECT_TRUE(rig.device.calls.empty());
}

// Reading a FIFO would wait for a writer for ever; it is refused like any unplayable file.
TEST(TWaverFiles, AFifoIsRefusedWithoutBlocking) {
    WaverRig rig;
    const std::string fifo = rig.folder.path("pipe.mp3");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(rig.waver.PlayFile(fifo, 0), NerqError);
    EXPECT_TRUE(rig.device.calls.empty());
}

TEST(TWaverFiles, AWavFileWithoutSoundQueuesNothing) {
    WaverRig rig;
    const std::string file = rig.folder.write("nodata.wav", riff(chunk("fmt ", fmtBody(1, 22050, 16)) + chunk("LIST", pattern(20))));
    EXPECT_FALSE(rig.waver.PlayFile(file, 0));
    EXPECT_TRUE(rig.device.calls.empty());
}

// A part that reaches past the end of its file (a file cut short) plays what the file holds and
// silence for the rest: 128 in 8-bit sound, 0 in 16-bit sound.
TEST(TWaverFiles, APartPastTheEndOfItsFileEndsInSilence) {
    for (const int bits : {8, 16}) {
        WaverRig rig;
        const std::string file = rig.folder.write("kurz.rso", std::string(50, 'A'));
        ASSERT_TRUE(rig.waver.AddSegment(bits, 1, 0, nullptr, 0, 100, 20, file, 22050));
        Bytes expected(30, 'A');
        expected.resize(100, bits == 8 ? char(128) : 0);
        ASSERT_EQ(rig.device.writes().size(), 1u);
        EXPECT_EQ(rig.device.writes()[0], expected) << bits;
    }
}

TEST(TWaverFiles, AFileThatVanishesWhilePlayingSoundsAsSilence) {
    WaverRig rig;
    const std::string file = rig.folder.write("gone.wav", wavFile(1, 22050, 16, pattern(3 * 73728 + 12544)));
    ASSERT_TRUE(rig.waver.PlayFile(file, 0));  // two parts at the device, the third read ahead
    std::remove(file.c_str());
    platform::testing::letTheWatchNotice();  // the file is kept open until the watch sees it go
    rig.playOut();
    const std::vector<Bytes> writes = rig.device.writes();
    EXPECT_EQ(sizes(writes), (Sizes{73728, 73728, 73728, 12544}));
    EXPECT_EQ(writes[3], Bytes(12544, 0));
}

Bytes joined(const std::vector<Bytes>& writes) {
    Bytes all;
    for (const Bytes& w : writes) all.insert(all.end(), w.begin(), w.end());
    return all;
}

TEST(TWaverFiles, AnMp3FilePlaysDecodedThroughItsCodec) {
    WaverRig rig;
    ASSERT_TRUE(rig.waver.PlayFile(fixture("tone_22050_mono_32k.mp3"), 1));
    EXPECT_EQ(rig.device.calls[0].format, (PcmFormat{16, 1, 22050}));
    rig.playOut();
    // The data starts after the first frame's header, so the first of the 41 frames is lost.
    EXPECT_EQ(joined(rig.device.writes()).size(), 40u * 576 * 2);
}

// The first buffer of a coded sound holds a few frames, the rest follows while they play; the
// device gets the same bytes as from one decode of the whole sound, limited or not, and also
// when the first frames come only after bytes that give no sound (then the first buffer is a
// full part, as it would be without the quick start).
TEST(TWaverFiles, AnMp3SoundStartsAfterItsFirstFramesWithTheSameBytes) {
    const std::string frames = readFile(fixture("tone_22050_mono_32k.mp3"));
    std::string longSound;
    while (longSound.size() < 2 * 73728) longSound += frames;
    const std::string noSound(3000, '\0');
    struct Case {
        const char* what;
        std::string sound;
        std::int64_t limit;
        bool quickStart;
    };
    const std::vector<Case> cases = {
        {"short", frames, 0, true},
        {"long", longSound, 0, true},
        {"long, limited", longSound, 100000, true},
        {"limited within the first frames", longSound, 3000, true},
        {"after bytes without sound", noSound + frames, 0, false},
        {"after bytes without sound, limited", noSound + longSound, 100000, false},
    };
    for (const Case& c : cases) {
        WaverRig rig;
        const std::string file = rig.folder.write("sound.mp3", c.sound);
        auto codec = std::make_shared<TCodecMP3>();
        ASSERT_TRUE(codec->Setup(22050, 32768, false));
        rig.waver.AddSegment(16, 1, 0, codec, c.limit, std::int64_t(c.sound.size()), 0, file, 22050);
        ASSERT_FALSE(rig.device.writes().empty()) << c.what;
        const std::size_t firstBuffer = rig.device.writes()[0].size();
        rig.playOut();

        TCodecMP3 whole;
        ASSERT_TRUE(whole.Setup(22050, 32768, false));
        ASSERT_TRUE(whole.Open());
        Bytes expected;
        std::int64_t length = std::int64_t(c.sound.size());
        whole.Decode(c.sound.data(), length, true, expected, c.limit);
        EXPECT_EQ(joined(rig.device.writes()), expected) << c.what;
        if (c.quickStart) EXPECT_LT(firstBuffer, 30u * 576 * 2) << c.what;  // a few frames
        else EXPECT_GE(firstBuffer, std::min<std::size_t>(expected.size(), 40u * 576 * 2)) << c.what;
    }
}

TEST(TWaverFiles, AnUndecodablePartSoundsAsTheFallbackTone) {
    WaverRig rig;
    const std::string file = rig.folder.write("noise.raw", pattern(5000));
    auto codec = std::make_shared<TCodecMP3>();
    ASSERT_TRUE(codec->Setup(22050, 32768, false));
    const std::weak_ptr<TCodec> watch = codec;
    rig.waver.AddSegment(16, 1, 0, std::move(codec), 0, 5000, 0, file, 22050);
    rig.playOut();
    ASSERT_EQ(rig.device.writes().size(), 1u);
    EXPECT_EQ(rig.device.writes()[0], fallbackTone());
    EXPECT_TRUE(watch.expired());  // released with the last reference, after the device closed
}

TEST(TWaverFiles, ACodecThatIsNotReadyStopsWithTheHelpText) {
    WaverRig rig;
    const std::string file = rig.folder.write("x.raw", pattern(100));
    rig.waver.AddSegment(16, 1, 0, std::make_shared<TCodecMP3>(), 0, 100, 0, file, 22050);
    ASSERT_EQ(rig.boxes.messages().size(), 1u);
    EXPECT_EQ(rig.boxes.messages()[0].text.rfind("TWaver.PlaySegment: Auf Ihrem PC ist kein funktionierender", 0), 0u);
    EXPECT_EQ(rig.waver.QueuedSegments(), 0u);
}

// A multi-part sound with a decoded limit: parts go on from where the decoder stopped, and the
// sound ends when the limit is used up.
TEST(TWaverFiles, TheDecodedLimitEndsASoundOfSeveralParts) {
    WaverRig rig;
    const std::string frames = readFile(fixture("tone_22050_mono_32k.mp3"));
    std::string sound;
    while (sound.size() < 3 * 73728) sound += frames;
    const std::string file = rig.folder.write("long.mp3", sound);
    auto play = [&](std::int64_t limit) {
        auto codec = std::make_shared<TCodecMP3>();
        codec->Setup(22050, 32768, false);
        rig.device.calls.clear();
        rig.waver.AddSegment(16, 1, 0, codec, limit, std::int64_t(sound.size()), 0, file, 22050);
        rig.playOut();
        std::size_t total = 0;
        for (const Bytes& w : rig.device.writes()) total += w.size();
        return std::make_pair(rig.device.writes().size(), total);
    };
    const auto [parts, all] = play(0);
    EXPECT_EQ(parts, 4u);  // the first frames, then parts of 73728 bytes, the last shorter
    TMpg123Converter whole;
    whole.SetDestFormat(getPCMFormatEx(22050, false));
    ASSERT_TRUE(whole.OpenStream());
    std::int64_t length = std::int64_t(sound.size());
    Bytes decoded;
    ASSERT_TRUE(whole.Convert(sound.data(), length, decoded));
    EXPECT_EQ(all, decoded.size());
    const auto [limitedParts, limited] = play(500000);
    EXPECT_EQ(limited, 500000u);
    EXPECT_EQ(limitedParts, 2u);  // the first frames, then one part decodes past the limit
}

// The building modes: a rig whose wave output builds `name` in its folder.
class TWaverBuild : public ::testing::Test {
protected:
    std::string startBuilding(TPlayMode mode, const std::string& target) {
        rig.waver.SetPlayMode(mode);
        rig.waver.SetOutFileName(target);
        return target;
    }
    WaverRig rig;
};

TEST_F(TWaverBuild, BuildingAfterDecodingWritesTheBuffersWithAHeader) {
    const std::string target = startBuilding(TPlayMode::twBuildWavFileD, rig.folder.path("out.wav"));
    const std::string file = rig.folder.write("a.raw", pattern(1000));
    rig.waver.AddSegment(16, 2, 0, nullptr, 0, 1000, 0, file, 44100);
    rig.waver.AddSegment(16, 2, 0, nullptr, 0, 400, 0, file, 44100);
    rig.playOut();  // the closing writes the header
    EXPECT_EQ(readFile(target), wavFile(2, 44100, 16, pattern(1000) + pattern(400)));
}

TEST_F(TWaverBuild, BuildingWhenQueuedWritesTheRawFileBytesAndSilences) {
    const std::string target = startBuilding(TPlayMode::twBuildWavFile, rig.folder.path("raw.wav"));
    const std::string file = rig.folder.write("a.raw", "abc" + pattern(90000));
    rig.waver.AddSegment(16, 1, 0, nullptr, 0, 90000, 3, file, 22050);
    rig.waver.AddSilence(2, 0);
    ASSERT_TRUE(rig.waver.FinishWavFile());
    EXPECT_EQ(readFile(target), wavFile(1, 22050, 16, pattern(90000) + std::string(88, '\0')));
}

// 8-bit silence is the middle value; a pause longer than a WAV file can hold is left out (it
// asked for gigabytes of memory before), and the user is told once.
TEST_F(TWaverBuild, SilenceFitsTheSamplesAndAnOversizedPauseIsLeftOutWithOneMessage) {
    const std::string target = startBuilding(TPlayMode::twBuildWavFile, rig.folder.path("raw8.wav"));
    const std::string file = rig.folder.write("a.raw", pattern(80));
    for (int i = 0; i < 3; ++i) rig.waver.AddSegment(8, 1, 0, nullptr, 0, 80, 0, file, 8000);  // one waits
    rig.waver.AddSilence(5, 0);  // in the format of the one waiting
    EXPECT_TRUE(rig.boxes.messages().empty());
    rig.waver.AddSilence(0x7fffffff, 0);
    rig.waver.AddSilence(0x7fffffff, 0);
    ASSERT_EQ(rig.boxes.messages().size(), 1u);
    EXPECT_NE(rig.boxes.messages()[0].text.find(text::de("nicht vollständig geschrieben")), std::string::npos);
    rig.waver.Stop();
    ASSERT_TRUE(rig.waver.FinishWavFile());
    EXPECT_EQ(readFile(target), wavFile(1, 8000, 8, pattern(80) + pattern(80) + pattern(80) + std::string(40, char(0x80))));
}

TEST_F(TWaverBuild, AnExistingFileIsReplacedOnlyByTheFinishedOne) {
    const std::string target = startBuilding(TPlayMode::twBuildWavFileD, rig.folder.write("keep.wav", "old contents"));
    rig.waver.AddBuffer(16, 1, nullptr, nullptr, 0, Bytes(100, 'x'), 22050);
    rig.settle();
    EXPECT_EQ(readFile(target), "old contents");  // still playing, nothing finished
    rig.playOut();
    EXPECT_EQ(readFile(target), wavFile(1, 22050, 16, std::string(100, 'x')));
    // Besides the target only the work file of the build that goes on.
    for (const auto& entry : std::filesystem::directory_iterator(rig.folder.path("")))
        if (entry.path().filename() != "keep.wav") {
            EXPECT_EQ(entry.path().filename().string().rfind(".keep.wav.", 0), 0u);
        }
}

// A name that cannot be built is refused with the reason; nothing is written anywhere else
// (a missing folder once built a file in the temporary folder without a word).
TEST_F(TWaverBuild, ANameThatCannotBeBuiltIsRefusedWithTheReason) {
    ASSERT_EQ(::mkfifo(rig.folder.path("fifo.wav").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {rig.folder.path("no/such/folder/x.wav"), "Datei oder Verzeichnis nicht gefunden"},
        {rig.folder.path("fifo.wav"), text::de("keine gewöhnliche Datei (FIFO, Gerät oder Socket)")},
        {rig.folder.path(""), "Ist ein Verzeichnis"},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_FALSE(rig.waver.SetOutFileName(name)) << name;
        EXPECT_EQ(rig.waver.OutFileError(), text::de("kann Ausgabedatei „") + name + text::de("“ nicht öffnen: ") + reason);
        EXPECT_FALSE(rig.waver.FinishWavFile()) << name;
    }
    std::vector<std::string> made;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rig.folder.path("")))
        made.push_back(entry.path().filename().string());
    EXPECT_EQ(made, std::vector<std::string>{"fifo.wav"});
    EXPECT_TRUE(rig.waver.SetOutFileName(rig.folder.path("fine.wav")));
    EXPECT_EQ(rig.waver.OutFileError(), "");
}

// An empty name ends the building: no work file is left anywhere.
TEST_F(TWaverBuild, AnEmptyNameStopsBuilding) {
    startBuilding(TPlayMode::twBuildWavFileD, rig.folder.path("out.wav"));
    EXPECT_TRUE(rig.waver.SetOutFileName(""));
    EXPECT_FALSE(rig.waver.FinishWavFile());
    EXPECT_TRUE(std::filesystem::is_empty(rig.folder.path("")));
}

}  // namespace
}  // namespace nerq::audio
