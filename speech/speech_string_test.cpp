/*
 * Drives interpretSpeechString with fakes that turn every queued sound and reading call into a
 * text line, so each test compares the exact sequence of lines and the protocol. A table covers
 * single words and commands. Separate tests trace repetition, speaker cycles, pauses fed by the
 * state, and random strings.
 */
#include "speech/speech_string.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace nerq::speech {
namespace {

// Records every action as a line; words are found by the speakers listed for them.
class RecordingActions : public SpeechActions {
public:
    std::map<std::string, std::set<int>> known;  // key -> speakers
    std::vector<std::string> lines;

    bool speakWord(const std::string& key, int charset, int tag, bool fallback, std::uint8_t speaker) override {
        // A key is found when one of its speakers matches, or, with fallback, whenever the key is
        // known at all; "rare" (speaker 5 only) is found by a fallback look-up but not by speaker
        // 0.
        const bool found = has(key, speaker) || (fallback && known.count(key) > 0);
        // Lines read "say <key> c<charset> t<tag> [fb] s<speaker> [-]", where "fb" marks a
        // fallback look-up and "-" a key not found.
        lines.push_back("say " + key + " c" + std::to_string(charset) + " t" + std::to_string(tag) +
                        (fallback ? " fb" : "") + " s" + std::to_string(speaker) + (found ? "" : " -"));
        return found;
    }
    bool speakRange(const std::string& first, const std::string& last, int charset) override {
        lines.push_back("range " + first + ".." + last + " c" + std::to_string(charset));
        return true;
    }
    bool hasWord(const std::string& key, std::uint8_t speaker, int) override { return has(key, speaker); }
    void addSilence(int milliseconds, int tag) override {
        lines.push_back("pause " + std::to_string(milliseconds) + " t" + std::to_string(tag));
    }
    void playFile(const std::string& name, int tag) override {
        lines.push_back("file " + name + " t" + std::to_string(tag));
    }

private:
    bool has(const std::string& key, std::uint8_t speaker) const {
        const auto it = known.find(key);
        // Speaker 255 matches every known key.
        return it != known.end() && (speaker == 255 || it->second.count(speaker) > 0);
    }
};

class RecordingReading : public TextReading {
public:
    std::vector<std::string>* lines = nullptr;
    std::map<std::string, std::string> letterNames;

    // Options print in unpadded hexadecimal: kMoreFollows alone shows as o20 and kZwo as o100.
    void readCommand(char command, std::string_view text, std::uint16_t options, int charset) override {
        lines->push_back(std::string("read ") + command + " " + std::string(text) + " o" + hex(options) + " c" +
                         std::to_string(charset));
    }
    void readCharacters(std::string_view text, std::uint16_t options) override {
        lines->push_back("chars " + std::string(text) + " o" + hex(options));
    }
    // Only "zz" has letter names, set in speak(); the "_" in them makes the spliced text two
    // words.
    std::string russianLetterNames(std::string_view word) override {
        const auto it = letterNames.find(std::string(word));
        return it == letterNames.end() ? std::string() : it->second;
    }

private:
    static std::string hex(std::uint16_t value) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%x", value);
        return buffer;
    }
};

using Lines = std::vector<std::string>;

struct Spoken {
    Lines actions;
    Lines protocol;
    int speaker;
    SpeechState state;
};

// Runs one string with charset 204 and the given speaker (255 unless stated). It returns the lines
// of both fakes in one list, so their order is checked, together with the protocol and the speaker
// and state after the call.
Spoken speak(const std::string& text, const std::map<std::string, std::set<int>>& known, int speaker = 255,
          SpeechState state = {}) {
    RecordingActions actions;
    actions.known = known;
    RecordingReading reading;
    reading.lines = &actions.lines;
    reading.letterNames = {{"zz", "z-_z"}};
    Spoken run{{}, {}, speaker, state};
    interpretSpeechString(text, {204, &run.protocol, &run.speaker}, run.state, actions, reading);
    run.actions = actions.lines;
    return run;
}

// "%%fehlt" is known so the missing-word entry is found; "one" exists for speaker 1 and "rare" for
// speaker 5 only, which the cycle tests need.
const std::map<std::string, std::set<int>> kKnown{
    {"dom", {0, 1, 2}}, {"kot", {0, 1, 2}}, {"rare", {5}}, {"one", {1}}, {"%%fehlt", {0}}, {"Haus", {0}}};

struct Case {
    const char* name;
    const char* text;
    Lines actions;
    Lines protocol;
};

// Every row ends with the closing "pause 100 t0". ":P2_dom_:P" repeats 200 ms because the count is
// kept, and ":p1_dom_:p1_:p1" pauses only once, after the word. ":c0" affects Haus alone, and
// "$1F" is tag 31. "dom_:x_kot" and "dom_:" end the string before anything after them.
TEST(SpeechString, InterpretsWordsAndCommandsAsTheTableSays) {
    // ":NRzz_dom" splices in "z-_z", and both unknown names get the missing-word entry. ".e" gives
    // 0x200 | 0x3000 = o3200, and "-t" sets then clears more-follows. ":B y;S" shows o6000 without
    // o20 although text follows. ":U 1h" reads with c0 since only words reset ":c0".
    const Case cases[] = {
        {"empty string", "", {"pause 100 t0"}, {"<end>"}},
        {"word", "dom", {"say dom c204 t0 fb s255", "pause 100 t0"}, {"dom", "<end>"}},
        {"leading underscore and blanks", "_ dom _kot",
         {"say dom c204 t0 fb s255", "say kot c204 t0 fb s255", "pause 100 t0"}, {"dom", "kot", "<end>"}},
        {"missing word", "xyz",
         {"say xyz c204 t0 fb s255 -", "say %%fehlt c0 t0 fb s255", "pause 100 t0"}, {"xyz ???", "<end>"}},
        {"empty items are passed over", "dom__", {"say dom c204 t0 fb s255", "pause 100 t0"}, {"dom", "<end>"}},
        {":P with a count", ":P2_dom_:P",
         {"pause 200 t0", "say dom c204 t0 fb s255", "pause 200 t0", "pause 100 t0"}, {":P2", "dom", ":P2", "<end>"}},
        {":P without a count is 5", ":P", {"pause 500 t0", "pause 100 t0"}, {":P5", "<end>"}},
        {":P0 is no pause", ":P0", {"pause 100 t0"}, {"<end>"}},
        {":p only after a word", ":p1_dom_:p1_:p1",
         {"say dom c204 t0 fb s255", "pause 100 t0", "pause 100 t0"}, {"dom", ":P1", "<end>"}},
        {":c for the next word only", ":c0_Haus_dom",
         {"say Haus c0 t0 fb s255", "say dom c204 t0 fb s255", "pause 100 t0"}, {"Haus", "dom", "<end>"}},
        {":n tags words and pauses", ":n7_dom_:P1",
         {"say dom c204 t7 fb s255", "pause 100 t7", "pause 100 t0"}, {"dom", ":P1", "<end>"}},
        {":n in hexadecimal", ":n$1F_dom", {"say dom c204 t31 fb s255", "pause 100 t0"}, {"dom", "<end>"}},
        {":s sets the speaker", ":s 2_dom", {"say dom c204 t0 fb s2", "pause 100 t0"}, {"dom", "<end>"}},
        {":w plain", ":wa.wav_dom", {"file a.wav t0", "say dom c204 t0 fb s255", "pause 100 t0"},
         {"a.wav", "dom", "<end>"}},
        {":w quoted with blanks and underscores", ":w \"my file_1.wav\"_dom",
         {"file my file_1.wav t0", "say dom c204 t0 fb s255", "pause 100 t0"}, {"my file_1.wav", "dom", "<end>"}},
        {":w single quotes", ":w'x_y.mp3'", {"file x_y.mp3 t0", "pause 100 t0"}, {"x_y.mp3", "<end>"}},
        {":| without a pause unit", ":|2", {"pause 100 t0"}, {"<end>"}},
        {":h passes over a digit", ":h5_dom", {"say dom c204 t0 fb s255", "pause 100 t0"}, {"dom", "<end>"}},
        {"unknown letter ends the string", "dom_:x_kot", {"say dom c204 t0 fb s255", "pause 100 t0"},
         {"dom", "<end>"}},
        {"colon at the end ends the string", "dom_:", {"say dom c204 t0 fb s255", "pause 100 t0"},
         {"dom", "<end>"}},
        {"range", "dom_.._kot", {"range dom..kot c204", "pause 100 t0"}, {"<end>"}},
        {"range from the word before", "dom_..kot",
         {"say dom c204 t0 fb s255", "range dom..kot c204", "pause 100 t0"}, {"dom", "<end>"}},
        {"a lone dot", "._dom", {"say dom c204 t0 fb s255", "pause 100 t0"}, {"dom", "<end>"}},
        {":NR found", ":NRdom", {"say dom c204 t0 fb s255", "pause 100 t0"}, {"<end>"}},
        {":NR spelled by letter names", ":NRzz_dom",
         {"say z- c204 t0 fb s255 -", "say %%fehlt c0 t0 fb s255", "say z c204 t0 fb s255 -",
          "say %%fehlt c0 t0 fb s255", "say dom c204 t0 fb s255", "pause 100 t0"},
         {"z- ???", "z ???", "dom", "<end>"}},
        {":N unknown word is dropped", ":Nzz_dom", {"say dom c204 t0 fb s255", "pause 100 t0"}, {"dom", "<end>"}},
        {":ND with options", ":NDab1;2", {"chars ab1 o100", "pause 100 t0"}, {"<end>"}},
        {":Z followed by text", ":Z12_dom", {"read Z 12 o20 c204", "say dom c204 t0 fb s255", "pause 100 t0"},
         {"dom", "<end>"}},
        {":Z at the end", ":Z12", {"read Z 12 o0 c204", "pause 100 t0"}, {"<end>"}},
        {":U before a dot item", ":U14.30_.", {"read U 14.30 o0 c204", "pause 100 t0"}, {"<end>"}},
        {"options", ":Z3;.e_dom", {"read Z 3 o3200 c204", "say dom c204 t0 fb s255", "pause 100 t0"},
         {"dom", "<end>"}},
        {"option t clears more-follows", ":I am 3. Mai;-t", {"read I am 3. Mai o0 c204", "pause 100 t0"}, {"<end>"}},
        {"the other readers", ":A x_:B y;S_:S z;s_:T G_:c0_:U 1h",
         {"read A x o20 c204", "read B y o6000 c204", "read S z o2000 c204", "read T G o20 c204",
          "read U 1h o0 c0", "pause 100 t0"},
         {"<end>"}},
    };
    for (const Case& c : cases) {
        const Spoken run = speak(c.text, kKnown);
        EXPECT_EQ(run.actions, c.actions) << c.name;
        EXPECT_EQ(run.protocol, c.protocol) << c.name;
    }
}

// ":m" leaves 2, 1 and 0 on its visits, so dom is said 3 times wherever ":m3" stands. ":m" reads 0
// and drops to -1 at once, so dom is said once; the huge count is cut to kMaxRepetitions.
TEST(SpeechString, RepetitionSpeaksTheWholeStringNTimes) {
    const struct {
        const char* text;
        std::size_t times;
    } cases[] = {{":m3_dom", 3}, {":m1_dom", 1}, {":m_dom", 1}, {":m12_dom", 12}, {"dom_:m3", 3},
                 {":m99999999_dom", std::size_t(kMaxRepetitions)}};
    for (const auto& c : cases) {
        const Spoken run = speak(c.text, kKnown);
        const auto said = std::count(run.actions.begin(), run.actions.end(), "say dom c204 t0 fb s255");
        EXPECT_EQ(std::size_t(said), c.times) << c.text;
        EXPECT_EQ(run.actions.back(), "pause 100 t0") << c.text;
    }
}

// Pass 0 starts after ":s<3_": ":P1" queues 100 ms, dom is found for speaker 0, and the end of the
// text queues 500 ms and returns to ":P1". No 500 ms follows pass 2, and the speaker stays 3, the
// cycle's count.
TEST(SpeechString, SpeakerCycleSaysTheBodyOncePerSpeaker) {
    const Spoken run = speak(":s<3_:P1_dom", kKnown);
    EXPECT_EQ(run.actions, (Lines{"pause 100 t0", "say dom c204 t0 s0", "pause 500 t0", "pause 100 t0",
                                  "say dom c204 t0 s1", "pause 500 t0", "pause 100 t0", "say dom c204 t0 s2",
                                  "pause 100 t0"}));
    EXPECT_EQ(run.protocol, (Lines{":P1", "dom", ":P1", "dom", ":P1", "dom", "<end>"}));
    EXPECT_EQ(run.speaker, 3);
}

TEST(SpeechString, SpeakerCycleEndsAPassAtAMissingWordWithoutFallback) {
    // "one" exists for speaker 1 only: passes 0 and 2 end at it, without the 500 ms after them.
    const Spoken run = speak(":s<3_one_kot", kKnown);
    EXPECT_EQ(run.actions, (Lines{"say one c204 t0 s0 -", "say one c204 t0 s1", "say kot c204 t0 s1",
                                  "pause 500 t0", "say one c204 t0 s2 -", "pause 100 t0"}));
    EXPECT_EQ(run.protocol, (Lines{"one", "kot", "<end>"}));
}

// Neither speaker 0 nor speaker 1 finds "rare", so after the last pass it is tried once with
// fallback for any speaker and written to the protocol.
TEST(SpeechString, SpeakerCycleWithoutAnyWordFoundTriesAnySpeakerAtTheEnd) {
    const Spoken run = speak(":s<2_rare", kKnown);
    EXPECT_EQ(run.actions,
              (Lines{"say rare c204 t0 s0 -", "say rare c204 t0 s1 -", "say rare c204 t0 fb s255", "pause 100 t0"}));
    EXPECT_EQ(run.protocol, (Lines{"rare", "<end>"}));
}

// ":s5" differs from the speaker 2 set by ":s<2", so it ends each pass. After pass 1,
// interpretation resumes at it and sets speaker 5; kot and the file then act once, outside the
// cycle.
TEST(SpeechString, CommandsThatEndACycleBodyActOnceAfterTheCycle) {
    const Spoken run = speak(":s<2_dom_:s5_kot_:wf.wav", kKnown);
    EXPECT_EQ(run.actions, (Lines{"say dom c204 t0 s0", "pause 500 t0", "say dom c204 t0 s1",
                                  "say kot c204 t0 fb s5", "file f.wav t0", "pause 100 t0"}));
    EXPECT_EQ(run.speaker, 5);
}

// ":n4" before ":s<2" becomes the restart point, so each pass sets tag 4 again before dom; the 500
// ms between passes keeps tag 0.
TEST(SpeechString, SpeakerCycleRestartsAtTheTagCommandBeforeIt) {
    const Spoken run = speak(":n4_:s<2_dom", kKnown);
    EXPECT_EQ(run.actions,
              (Lines{"say dom c204 t4 s0", "pause 500 t0", "say dom c204 t4 s1", "pause 100 t0"}));
}

// With unit 40, ":|2" gives 80 ms, and both ":|" and ":|0" fall back to 3 units, 120 ms. spoken,
// set true here, lets ":p1" pause and is cleared by it.
TEST(SpeechString, PauseUnitAndSpokenFlagComeFromTheState) {
    SpeechState state;
    state.pauseUnit = 40;
    state.spoken = true;
    const Spoken run = speak(":|2_:|_:|0_:p1", kKnown, 255, state);
    EXPECT_EQ(run.actions, (Lines{"pause 80 t0", "pause 120 t0", "pause 120 t0", "pause 100 t0", "pause 100 t0"}));
    EXPECT_FALSE(run.state.spoken);
}

// A fixed seed makes the 20000 strings of up to 40 characters the same on every run, and ":" and
// "_" appear twice so commands and items come often. Each call must return and end with the
// closing silence and "<end>".
TEST(SpeechString, RandomStringsAlwaysEndWithTheFinalSilence) {
    std::mt19937 random(7);
    const std::string alphabet = ":_:_:PpcnsmwhN|ABISTUZDRx<$\"' -;.0123456789domkt";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(0, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
        const Spoken run = speak(text, kKnown);
        ASSERT_FALSE(run.actions.empty()) << text;
        EXPECT_EQ(run.actions.back(), "pause 100 t0") << text;
        EXPECT_EQ(run.protocol.back(), "<end>") << text;
    }
}

}  // namespace
}  // namespace nerq::speech
