/*
 * Tests SpeechEngine through fakes that record every call to the window, the host notifier and the
 * recordings port, with a waver rig whose device only plays out when a test calls playOut(). The
 * Engine fixture builds a small dictionary from kWords in the rig's folder, and run() turns a
 * UTF-8 batch into charset-204 bytes before executeBatch. Tests compare the posted notification
 * codes (1 queued, 2 finished, or a tag's number), the protocol lines, the spoken words, the
 * messages and the bytes written to the device. BadInput then checks that no malformed batch or
 * poke stops the engine from serving a good batch afterwards.
 */
#include "speech/engine/speech_engine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include "audio/audio_test_util.h"
#include "speech/key_text.h"
#include "speech/pron_dict_test_util.h"

namespace nerq::speech::engine {
namespace {

// Keeps each call so tests can compare it; spoken lines come in as key bytes and are turned back
// into UTF-8 with charset 204, so expectations can be written in UTF-8.
class RecordingWindow : public EngineWindow {
public:
    void setDictionaryLabel(const std::string& utf8) override { label = utf8; }
    void addCommandLine(const std::string& line) override { commandLines.push_back(line); }
    std::size_t commandLineCount() const override { return commandLines.size(); }
    void clearCommandLines() override { commandLines.clear(); }
    void addSpokenWords(const std::vector<std::string>& lines) override {
        for (const auto& line : lines) spoken.push_back(keyToUtf8(line, 204));
    }
    void clearSpokenWords() override { spoken.clear(); }
    bool shiftHeld() const override { return shift; }
    void showWindow(bool visible) override { shown.push_back(visible); }
    void showMessage(const std::string& utf8) override { messages.push_back(utf8); }
    void startQuitTimer() override { ++quitTimers; }
    void closeProgram() override { ++closes; }

    std::string label;
    std::vector<std::string> commandLines, spoken, messages;
    std::vector<bool> shown;
    bool shift = false;
    int quitTimers = 0, closes = 0;
};

// Keeps every (window, code) pair in posting order; codes() drops the window part.
class RecordingHost : public HostNotifier {
public:
    void notify(std::int64_t window, std::int64_t code) override { posts.push_back({window, code}); }
    std::vector<std::pair<std::int64_t, std::int64_t>> posts;
};

// Records the argument of each clean-up call and answers with an empty string; tests look only at
// the argument.
class RecordingRecordings : public AbsentRecordings {
public:
    std::string deleteOld(const std::string& argument) override {
        deleted.push_back(argument);
        return "";
    }
    std::vector<std::string> deleted;
};

const std::vector<test::Word> kWords{{"дом", 204, 0}, {"да", 204, 0}, {"%%fehlt", 0, 0}, {"Haus", 0, 0}};

class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        dictName = test::buildWords(rig.folder, kWords);
        // Without this, only the clean-up command would run.
        engine.setSoundAvailable(true);
    }
    // A batch written in UTF-8, as the viewer's CP1251 bytes.
    void run(const std::string& utf8) { engine.executeBatch(keyFromUtf8(utf8, 204)); }
    std::vector<std::int64_t> codes() const {
        std::vector<std::int64_t> out;
        for (const auto& post : host.posts) out.push_back(post.second);
        return out;
    }

    audio::WaverRig rig;
    TPronDict dict;
    RecordingWindow window;
    RecordingHost host;
    AbsentAnimation animation;
    RecordingRecordings recordings;
    // Members are initialised in declaration order, so the rig, dictionary and fakes all exist
    // before the engine binds its references to them.
    SpeechEngine engine{dict, rig.waver, {window, host, animation, recordings}};
    std::string dictName;
};

// Trace: [H 42] sets the host window, [D204 …] opens the dictionary and makes 204 the default
// charset, and the speech string is split at "_" into дом and стол. The queued code 1 is posted at
// once, but 2 only after playOut closes the device. Each of the three batch lines adds one
// protocol line.
TEST_F(Engine, OpensADictionarySpeaksAndNotifiesTheHost) {
    run("[H 42]\r\n[D204 " + dictName + "]\r\nдом_стол\r\n");
    EXPECT_EQ(engine.defaultCharset(), 204);
    EXPECT_EQ(window.label, "Wörterbuch: " + dictName + " defaultCchs=204");
    EXPECT_EQ(window.spoken, (std::vector<std::string>{"дом", "стол ???", "<end>"}));
    EXPECT_EQ(codes(), (std::vector<std::int64_t>{1}));
    rig.playOut();
    EXPECT_EQ(codes(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(host.posts[0].first, 42);
    EXPECT_EQ(window.commandLines.size(), 3u);
}

TEST(OnlySpeaks, SpeechStringsAndTheCommandsTheyUse) {
    const struct {
        const char* line;
        bool speaks;
    } cases[] = {{"\xE4\xEE\xEC_:P3_\xE4\xE0", true}, {"-", true}, {"[H 42]", true}, {"[|50]", true},
                 {"[D204 /kurs/RUSSWB??.AIX]", false}, {"[F aus.wav]", false}, {"[P klang.wav]", false},
                 {"[R p12.wav]", false}, {"[S]", false}, {"[C7 /rec/]", false}, {"[X /rec/p12*.wav]", false},
                 {"[A*]", false}, {"[]", false}, {"[H", false}};
    // Each line is checked alone and again between two speaking lines, so a single non-speaking
    // line makes the whole batch non-speaking; an unclosed "[H" and an empty "[]" do not count as
    // speaking.
    for (const auto& c : cases) {
        EXPECT_EQ(onlySpeaks({c.line}), c.speaks) << c.line;
        EXPECT_EQ(onlySpeaks({"[H 42]", c.line, "-"}), c.speaks) << c.line;
    }
}

// Served over the bus, a batch that only speaks is carried out once the call has been answered;
// the sound of the last batch is stopped at once. Any other batch is carried out before the
// answer, as is one whose caller cannot wait.
TEST_F(Engine, ABatchThatOnlySpeaksIsCarriedOutAfterTheAnswer) {
    // Collects the deferred work instead of running it, so the test decides when the answer has
    // gone out.
    std::vector<std::function<void()>> afterAnswer;
    const SpeechEngine::AfterAnswer takes = [&](std::function<void()> work) {
        afterAnswer.push_back(std::move(work));
        return true;
    };
    run("[H 42]\r\n[D204 " + dictName + "]\r\n\xE4\xEE\xEC");  // at once: it opens a dictionary
    ASSERT_EQ(codes(), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(rig.waver.playing());

    // Only the stop happens now; the host window and the spoken list change only when the
    // collected work runs.
    engine.executeBatch(keyFromUtf8("[H 43]\r\nда", 204), takes);
    EXPECT_FALSE(rig.waver.playing());  // the last sound stopped before the answer
    EXPECT_TRUE(window.spoken.empty());
    EXPECT_EQ(engine.hostWindow(), 42);
    ASSERT_EQ(afterAnswer.size(), 1u);
    afterAnswer[0]();
    EXPECT_TRUE(rig.waver.playing());
    EXPECT_EQ(engine.hostWindow(), 43);
    EXPECT_EQ(window.spoken, (std::vector<std::string>{"да", "<end>"}));
    EXPECT_EQ(host.posts.back(), (std::pair<std::int64_t, std::int64_t>{43, 1}));

    // [S-] is not a speaking command, so this batch runs at once: nothing is deferred, the window
    // is hidden and the spoken list is replaced.
    engine.executeBatch(keyFromUtf8("[|100]\r\n[S-]\r\nдом", 204), takes);
    EXPECT_EQ(afterAnswer.size(), 1u);
    EXPECT_EQ(window.spoken, (std::vector<std::string>{"дом", "<end>"}));
    EXPECT_EQ(window.shown, (std::vector<bool>{false}));

    // A taker that refuses makes the engine run the batch itself before returning.
    engine.executeBatch(keyFromUtf8("да", 204), [](std::function<void()>) { return false; });
    EXPECT_EQ(window.spoken, (std::vector<std::string>{"да", "<end>"}));
}

// A dictionary named at start that cannot be used says why; only an old index file speaks of
// the version.
TEST_F(Engine, AStartDictionaryThatCannotBeUsedSaysWhy) {
    EXPECT_TRUE(engine.openStartDictionary(dictName));
    EXPECT_TRUE(window.messages.empty());

    rig.folder.write("ALT41.AIX", std::string("\x10\x00", 2) + std::string(40, '\0'));  // no version-2 header
    rig.folder.write("LEER41.AIX", "");
    struct Case {
        std::string name;
        std::string says;
    };
    // Each case uses a fresh engine and dictionary, so an earlier open cannot affect it; only the
    // expected fragment of the single message is checked.
    for (const auto& [name, says] : std::vector<Case>{
             {rig.folder.path("nirgends/RUSSWB??.AIX"), "Das Wörterbuch " + rig.folder.path("nirgends/RUSSWB??.AIX") +
                                                            " wurde nicht gefunden."},
             {rig.folder.path("FEHLT??.AIX"), " wurde nicht gefunden."},
             {"WB", "\"WB\" ist kein Name eines sprechenden Wörterbuchs."},
             {rig.folder.path("LEER??.AIX"), "sind leer oder nicht lesbar"},
             {rig.folder.path("ALT??.AIX"), "hat nicht Version 2."},
         }) {
        window.messages.clear();
        TPronDict other;
        SpeechEngine start{other, rig.waver, {window, host, animation, recordings}};
        EXPECT_FALSE(start.openStartDictionary(name)) << name;
        ASSERT_EQ(window.messages.size(), 1u) << name;
        EXPECT_NE(window.messages[0].find(says), std::string::npos) << window.messages[0];
        // Messages for missing, misnamed or empty files must not mention the version.
        if (says.find("Version") == std::string::npos) {
            EXPECT_EQ(window.messages[0].find("Version"), std::string::npos) << window.messages[0];
        }
    }
}

// A [D] without a name closes the dictionary, resets the default charset to 0 and skips the rest
// of the batch, so [H 42] never sets a host window and дом is never spoken.
TEST_F(Engine, ADictionaryCommandWithoutNameClosesItAndSkipsTheRest) {
    run("[D204 " + dictName + "]");
    run("[D]\r\n[H 42]\r\nдом");
    EXPECT_TRUE(dict.fileName().empty());
    EXPECT_EQ(engine.defaultCharset(), 0);
    EXPECT_FALSE(engine.hostWindow());
    EXPECT_TRUE(window.spoken.empty());
}

TEST_F(Engine, HostWindowCommands) {
    // The space after H is optional; an empty, non-numeric or single-digit argument leaves no host
    // window.
    const struct {
        const char* line;
        std::optional<std::int64_t> host;
    } cases[] = {{"[H 1234]", 1234}, {"[H1234]", 1234}, {"[H]", std::nullopt}, {"[H5]", std::nullopt}, {"[H x]", std::nullopt}};
    for (const auto& c : cases) {
        // A fresh engine per case, so a window set by an earlier case cannot carry over.
        SpeechEngine fresh{dict, rig.waver, {window, host, animation, recordings}};
        fresh.setSoundAvailable(true);
        fresh.executeBatch(c.line);
        EXPECT_EQ(fresh.hostWindow(), c.host) << c.line;
    }
}

// Codes traced: the first batch posts 1 for its first string, then tag 5 when its sound starts, 1
// for the second string, and 2 at close; the second :n5 of the same batch is not posted again. The
// next batch starts over and posts 1, 5, 2.
TEST_F(Engine, ATagIsPostedOncePerBatch) {
    run("[H 7]\r\n[D204 " + dictName + "]\r\n:n5_дом\r\n:n5_да");
    rig.playOut();
    run(":n5_дом");
    rig.playOut();
    EXPECT_EQ(codes(), (std::vector<std::int64_t>{1, 5, 1, 2, 1, 5, 2}));
}

// After two batches of 60 lines each, the protocol holds only the second batch's 60 lines.
TEST_F(Engine, ALongProtocolIsClearedBeforeTheNextBatch) {
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "-\r\n";
    run(sixty);
    run(sixty);
    EXPECT_EQ(window.commandLines.size(), 60u);
    EXPECT_TRUE(window.spoken.empty());  // "-" says nothing
    EXPECT_TRUE(host.posts.empty());
}

// Turning sound off shows one message; then of the whole batch only [C …] runs, handing "5
// /tmp/aufnahmen" to the recordings port and starting the quit timer. The program closes only once
// onQuitTimer fires.
TEST_F(Engine, WithoutSoundOnlyTheCleanUpCommandRuns) {
    engine.setSoundAvailable(false);
    EXPECT_EQ(window.messages.size(), 1u);
    run("[H 42]\r\n[D204 " + dictName + "]\r\nдом\r\n[C 5 /tmp/aufnahmen]");
    EXPECT_FALSE(engine.hostWindow());
    EXPECT_TRUE(window.spoken.empty());
    EXPECT_EQ(recordings.deleted, (std::vector<std::string>{"5 /tmp/aufnahmen"}));
    EXPECT_EQ(window.quitTimers, 1);
    EXPECT_EQ(window.closes, 0);
    engine.onQuitTimer();
    EXPECT_EQ(window.closes, 1);
}

// A poke's own [D…] sets a charset only for that poke: the engine's default stays 0 afterwards,
// and without a D the first lookup fails. Lines that are not commands are passed over.
TEST_F(Engine, PokeAnswersWhetherAKeyIsThere) {
    const struct {
        const char* poke;
        const char* item;
    } cases[] = {{"[Q дом]", ""},  // charset 0 for the poke until its own D says otherwise
                 {"[D204 DICT]\r\n[Q ДОМ]", "1"},
                 {"[D204 DICT]\r\n[Q стол]", ""},
                 {"plain line\r\n[D204 DICT]\r\n[Q да]", "1"},
                 {"[D]\r\n[Q да]", "1"}};  // no dictionary: the item keeps its value
    for (const auto& c : cases) {
        std::string poke = c.poke;
        if (const auto at = poke.find("DICT"); at != std::string::npos) poke.replace(at, 4, dictName);
        engine.poke(keyFromUtf8(poke, 204));
        EXPECT_EQ(engine.itemValue(), c.item) << c.poke;
    }
    EXPECT_EQ(engine.defaultCharset(), 0);
}

// The missing file gives no message box but queues silence: 22050 samples/s × 0.2 s × 2 bytes =
// 8820 bytes, after the file's 400 data bytes.
TEST_F(Engine, PlayFileNotifiesOrQueuesSilence) {
    const std::string wav = rig.folder.write("x.wav", audio::wavFile(1, 22050, 16, std::string(400, 'a')));
    run("[H 9]\r\n[P " + wav + "]\r\n[P " + rig.folder.path("nowhere.wav") + "]");
    rig.playOut();
    EXPECT_EQ(codes(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(rig.boxes.messages().empty());
    std::size_t bytes = 0;
    for (const auto& write : rig.device.writes()) bytes += write.size();
    EXPECT_EQ(bytes, 400u + 8820u);  // the file, then 200 ms of 16-bit mono at 22050 Hz
}

// Only the data after the 44-byte header is counted; 4410 bytes are 100 ms of 16-bit mono at 22050
// Hz (22050 × 0.1 × 2).
TEST_F(Engine, OutputFileHoldsTheWholeBatchOnceItHasSounded) {
    const std::string out = rig.folder.path("satz.wav");
    run("[D204 " + dictName + "]\r\n[F " + out + "]\r\nдом_да");
    rig.playOut();
    const std::string wav = audio::readFile(out);
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.size() - 44, 8u + 10u + 4410u);  // дом, да and the final 100 ms
}

// Output paths come the Windows way like the others; a file that cannot be made ends the batch
// with the reason instead of being built somewhere else.
TEST_F(Engine, OutputFilePathsAndOutputFilesThatCannotBeMade) {
    std::string windowsPath = rig.folder.path("satz.wav");
    // Backslashes turn the path into the Windows form the viewer sends; the file must appear at
    // the slash path, and no file with backslashes in its name may be made.
    std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
    run("[D204 " + dictName + "]\r\n[F " + windowsPath + "]\r\nдом");
    rig.playOut();
    EXPECT_GT(audio::readFile(rig.folder.path("satz.wav")).size(), 44u);
    EXPECT_FALSE(std::filesystem::exists(windowsPath));
    EXPECT_TRUE(window.messages.empty());

    // A named pipe stands where an output file would go, so opening it as a regular file must be
    // refused.
    ASSERT_EQ(::mkfifo(rig.folder.path("fifo.wav").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> refused = {
        {rig.folder.path("fehlt/satz.wav"), "Datei oder Verzeichnis nicht gefunden"},
        {rig.folder.path("fifo.wav"), "keine gewöhnliche Datei (FIFO, Gerät oder Socket)"},
    };
    for (const auto& [name, reason] : refused) {
        window.messages.clear();
        window.spoken.clear();
        run("[F " + name + "]\r\nдом");
        EXPECT_EQ(window.messages, std::vector<std::string>{"kann Ausgabedatei „" + name + "“ nicht öffnen: " + reason});
        EXPECT_TRUE(window.spoken.empty()) << name;  // the rest of the batch is skipped
        // After a refused output file, the waver is back to playing at once rather than writing a
        // file.
        EXPECT_EQ(rig.waver.PlayMode(), audio::TPlayMode::twPlayImmediately);
    }
}

// A FIFO named where a file is expected is refused at once: it blocked the engine for ever.
TEST_F(Engine, FifosNamedOverTheBusNeverBlock) {
    // Creates pipes named as every kind of file the engine can be asked to open: sound files,
    // index files and their companions.
    const std::string fifoFolder = rig.folder.path("fifo");
    std::filesystem::create_directory(fifoFolder);
    for (const char* name : {"/x.wav", "/x.mp3", "/FIFO00.AIX", "/FIFO01.AIX", "/FIFO00.rso", "/FIFO.ini"})
        ASSERT_EQ(::mkfifo((fifoFolder + name).c_str(), 0600), 0) << name;
    run("[H 9]\r\n[D204 " + dictName + "]\r\n[P " + fifoFolder + "/x.wav]\r\n[P " + fifoFolder + "/x.mp3]");
    EXPECT_TRUE(window.messages.empty());  // an unplayable file sounds as a short silence
    // A file named inside a speech string fails through the waver rig's message box, not the
    // window, and the speaking goes on.
    run(":w\"" + fifoFolder + "/x.wav\"_дом");
    ASSERT_EQ(window.messages.size(), 0u);
    ASSERT_EQ(rig.boxes.messages().size(), 1u);
    EXPECT_NE(rig.boxes.messages()[0].text.find(fifoFolder + "/x.wav"), std::string::npos);
    EXPECT_EQ(window.spoken.back(), "<end>");  // the word after the file is still said
    run("[D204 " + fifoFolder + "/FIFO??.AIX]\r\nдом");
    // The pipe index is not taken as a version-2 dictionary, and the poke's lookup then answers
    // with an empty item.
    EXPECT_NE(dict.aixVersion(), aix_version::kVersion2);
    engine.poke("[D204 " + fifoFolder + "/FIFO??.AIX]\r\n[Q \xE4\xEE\xEC]");
    EXPECT_EQ(engine.itemValue(), "");
}

// 1500 lines give the note plus the first 1000 lines, 1001 protocol lines; pokes are cut the same
// way. 3000 bytes of "-\r\n" are exactly 1000 lines, so no note is added.
TEST_F(Engine, ABatchRunsAtMostAThousandLinesAndSaysSo) {
    std::string lines;
    for (int i = 0; i < 1500; ++i) lines += "-\r\n";
    run(lines);
    ASSERT_EQ(window.commandLines.size(), 1001u);
    EXPECT_EQ(window.commandLines[0], "Zu viele Zeilen: nur die ersten 1000 von 1500 werden bearbeitet.");
    window.commandLines.clear();
    engine.poke(lines);
    EXPECT_EQ(window.commandLines.size(), 1001u);
    window.commandLines.clear();
    run(lines.substr(0, 3000));  // exactly 1000 lines: all of them, no note
    EXPECT_EQ(window.commandLines.size(), 1000u);
}

// Speech strings of one batch together hold at most 10,000 bytes; the protocol shows the start
// of a line longer than 500 bytes.
TEST_F(Engine, ABatchSpeaksAtMostTenThousandBytes) {
    run("[D204 " + dictName + "]\r\n[H 42]");
    std::string words;
    while (words.size() < 6000) words += "\xE4\xE0_";  // да_
    // Five thousand bytes of a repeated three-byte unit, cut mid-unit.
    words.resize(5000);
    const std::string note =
        "Zu viel Sprechtext in einem Aufruf (Grenze 10000 Bytes): diese und die weiteren Sprechzeilen werden nicht gesprochen.";
    const struct {
        std::vector<std::string> lines;
        std::size_t spoken;
        bool cut;
    } cases[] = {
        {{words, words}, 2, false},
        {{words, words, "\xE4\xE0"}, 2, true},
        {{words + "_", "-", words, "\xE4\xE0"}, 1, true},
        {{words + words + "_"}, 0, true},
    };
    for (const auto& c : cases) {
        window.commandLines.clear();
        host.posts.clear();
        std::string batch;
        for (const std::string& line : c.lines) batch += line + "\r\n";
        engine.executeBatch(batch);
        EXPECT_EQ(codes(), std::vector<std::int64_t>(c.spoken, 1)) << c.lines.size();
        EXPECT_EQ(std::count(window.commandLines.begin(), window.commandLines.end(), note), c.cut ? 1 : 0);
        // Every first line is over 500 bytes, so the protocol shows its first 500 bytes followed
        // by " ...".
        EXPECT_EQ(window.commandLines[0], c.lines[0].substr(0, 500) + " ...");
    }
}

TEST_F(Engine, WindowAnimationPauseUnitAndTestButtons) {
    // [S-] hides the window and [S] shows it; [A*] only notes in the protocol that animation is
    // absent. [|40] makes the pause unit 40 ms and :|2 asks for two units: 40 ms is 882 samples of
    // 2 bytes, so 2 × 882 × 2 bytes come before the final 4410.
    run("[S-]\r\n[S]\r\n[A*]\r\n[D204 " + dictName + "]\r\n[|40]\r\n:|2");
    EXPECT_EQ(window.shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(window.commandLines[3], "Animation (A*): in dieser Version nicht vorhanden");
    rig.playOut();
    std::size_t bytes = 0;
    for (const auto& write : rig.device.writes()) bytes += write.size();
    EXPECT_EQ(bytes, 2u * 882 * 2 + 4410u);  // 80 ms of the pause unit, then the final 100 ms
    engine.testFitaKey();
    EXPECT_EQ(window.messages, (std::vector<std::string>{"Eintrag фит\\acu а nicht gef."}));
    // The missing-word test adds no window message.
    engine.testMissingWordSound();
    EXPECT_EQ(window.messages.size(), 1u);
    // [A!X] closes the program and the rest of the batch is skipped.
    run("[A!X]\r\nдом");
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(window.spoken.empty());
}

// Whatever arrives over the bus, the engine carries on: after each bad batch or poke, a good
// batch still speaks and notifies.
class BadInput : public Engine {
protected:
    // Passes only if, after the bad input, a clean batch again posts 1 at once and 2 after playing
    // out.
    void expectStillServing(const std::string& after) {
        run("-");  // stops whatever still sounds (a bad batch may have asked for days of silence)
        rig.playOut();
        host.posts.clear();
        run("[D204 " + dictName + "]\r\n[H 42]\r\nдом");
        ASSERT_EQ(codes(), (std::vector<std::int64_t>{1})) << "after " << after.substr(0, 60);
        rig.playOut();
        ASSERT_EQ(codes(), (std::vector<std::int64_t>{1, 2})) << "after " << after.substr(0, 60);
    }
};

TEST_F(BadInput, OddBatchesAndPokes) {
    std::string manyLines;
    // Ten thousand lines alternating an unknown command with a speech string, well over the line
    // limit.
    for (int i = 0; i < 10000; ++i) manyLines += i % 2 ? "\xE4\xEE\xEC\r\n" : "[Z unbekannt]\r\n";
    const std::string notADictionary = rig.folder.write("KAPUTT01.AIX", std::string(300, '\x07'));
    // Oversized strings and commands, missing or damaged dictionaries, out-of-range numbers,
    // unbalanced brackets and NUL or high bytes; each is both executed and poked.
    const std::string cases[] = {
        manyLines,
        std::string(1 << 20, 'x'),           // one speech string of 1 MB
        "[H 42]\r\n" + std::string(1 << 20, '_'),
        "[" + std::string(1 << 20, 'D') + "]",  // a command of 1 MB
        "[D204 " + rig.folder.path("FEHLT??.AIX") + "]\r\n\xE4\xEE\xEC",
        "[D204 " + rig.folder.path("KAPUTT??.AIX") + "]\r\n\xE4\xEE\xEC\r\n[Q \xE4\xEE\xEC]",
        "[H 99999999999999999999999999]\r\n[H -5]\r\n[H 12abc]\r\n[H \xFF]",
        "[\r\n[]\r\n[[[\r\n]\r\n[S\r\n[|abc]\r\n[|-5]\r\n[Z]\r\n[\xFF\xFE]\r\n-\r\n",
        "[|99999999999]\r\n:|1000\r\n:P99999999",
        std::string("\0\xFF\r\n\x01[\0]\r\n:\0:\xFF", 12),
        "\r\n\r\n\r\n",
    };
    ASSERT_FALSE(notADictionary.empty());
    for (const std::string& batch : cases) {
        engine.executeBatch(batch);
        engine.poke(batch);
        expectStillServing(batch);
    }
    // The damaged index file's error was shown, in readable German.
    const auto shown = std::find_if(window.messages.begin(), window.messages.end(),
                                    [](const std::string& m) { return m.find("Kopfgröße") != std::string::npos; });
    EXPECT_NE(shown, window.messages.end());
}

TEST_F(BadInput, RandomBatchesAndPokes) {
    // A fixed seed keeps the random rounds the same on every run.
    std::mt19937 random(7);
    const std::string alphabet = "[]DHQSZAn:_-|PpsmwN0123456789 \r\n\"\xE4\xEE\xEC\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string batch(random() % 200, ' ');
        // About one character in eight is an arbitrary byte; the others come from the alphabet of
        // command and speech characters.
        for (char& c : batch) c = random() % 8 ? alphabet[random() % alphabet.size()] : char(random());
        // No commands that write, play or delete files named by chance.
        for (std::size_t at = batch.find('['); at != std::string::npos; at = batch.find('[', at + 1))
            if (at + 1 < batch.size() && std::string("CEFIPRXA").find(batch[at + 1]) != std::string::npos)
                batch[at + 1] = 'Z';
        // Rounds alternate between batches and pokes, and every 200th round checks that the engine
        // still serves.
        if (round % 2) engine.executeBatch(batch);
        else engine.poke(batch);
        if (round % 200 == 0) expectStillServing(batch);
    }
    expectStillServing("the random rounds");
}

}  // namespace
}  // namespace nerq::speech::engine
