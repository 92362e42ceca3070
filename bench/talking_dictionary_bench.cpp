// The talking dictionary on a generated dictionary of 100,000 entries built by the builder the
// course authors use: opening it, looking keys up (as stored, and typed without stress and in
// capitals), and the time from Speak of a ten-word speech string to the first buffer at the
// wave device.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>
#include <random>
#include <string>
#include <vector>

#include "audio/wav_file.h"
#include "audio/waver.h"
#include "bench/timing_wave_device.h"
#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "platform/loop/simple_loop.h"
#include "speech/dictionary_builder.h"
#include "speech/pron_dict.h"

namespace {

using namespace nerq;
namespace fs = std::filesystem;

// makeWords keeps drawing until it has this many distinct entries.
constexpr std::size_t kEntries = 100000;

// This converts UTF-8 literals to single-byte Cyrillic 1251, the form in which keys are stored and
// looked up here.
std::string cp(std::string_view utf8) { return text::fromUtf8(utf8, text::CodePage::Cyrillic1251); }

struct Word {
    std::string stored;  // "мол\acu око"
    std::string typed;   // "МОЛ\acu ОКО", as a learner types it in capitals
};

// Pseudo-words of two to four syllables with the stress on one of them, all different.
std::vector<Word> makeWords() {
    const std::vector<std::string> onsets{"б", "в", "г", "д", "ж", "з", "к", "л", "м", "н", "п", "р", "с", "т", "ф",
                                          "х", "ц", "ч", "ш", "щ", "бр", "гл", "пр", "ст", "тр", "кр", "сл", "зв"};
    const std::vector<std::string> vowels{"а", "о", "у", "ы", "и", "е", "я", "ю", "э"};
    // The fixed seed means every run builds the same dictionary and the same look-up keys.
    std::mt19937 random(11);
    std::vector<Word> words;
    std::set<std::string> unique;
    while (words.size() < kEntries) {
        // 2 + random() % 3 gives 2, 3 or 4 syllables, and the stress index is always below that
        // count.
        const int syllables = 2 + int(random() % 3);
        const int stress = int(random() % unsigned(syllables));
        std::string stored, typed, plain;
        for (int s = 0; s < syllables; ++s) {
            const std::string onset = cp(onsets[random() % onsets.size()]);
            const std::string vowel = cp(vowels[random() % vowels.size()]);
            // The mark goes before the vowel of the stressed syllable, so stress 1 of мо-ло-ко
            // gives мол\acu око.
            const std::string mark = s == stress ? "\\acu " : "";
            stored += onset + mark + vowel;
            typed += text::cyrUpper(onset) + mark + text::cyrUpper(vowel);
            plain += onset + vowel;
        }
        // Uniqueness is judged on the unmarked spelling, so two words differing only in stress
        // never both appear; a duplicate is dropped and drawn again.
        if (!unique.insert(plain).second) continue;
        words.push_back({stored, typed});
    }
    return words;
}

// Built once per run in a temporary folder.
struct Dictionary {
    // The folder name carries the process id. Every entry shares one WAV file of 2000 bytes of
    // 0x10 after a wavHeader whose size argument counts the header plus those 2000 bytes.
    Dictionary() {
        folder = fs::temp_directory_path() / ("nerq-dict-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const std::string wav = (folder / "w.wav").string();
        const std::string sound(2000, '\x10');
        std::ofstream(wav, std::ios::binary) << audio::wavHeader(1, 22050, audio::kWavHeaderSize + 2000, 16) << sound;
        words = makeWords();
        std::vector<speech::ListedEntry> entries;
        for (std::size_t i = 0; i < words.size(); ++i)
            entries.push_back({words[i].stored, 204, std::uint8_t(i % 2), wav});
        speech::buildDictionary("BENCHW", folder.string(), entries);
        name = (folder / "BENCHW??.AIX").string();
    }
    // The folder is removed when the static instance in dictionary() is destroyed at program exit.
    ~Dictionary() { fs::remove_all(folder); }

    fs::path folder;
    std::vector<Word> words;
    std::string name;
};

Dictionary& dictionary() {
    // Because this is static, the 100,000-entry build runs once, before the first bench that needs
    // it enters its timed loop.
    static Dictionary built;
    return built;
}

void BM_OpenDictionary(benchmark::State& state) {
    Dictionary& d = dictionary();
    for (auto _ : state) {
        // A fresh object per iteration makes each iteration pay for setFileName and aixVersion;
        // keeping the version stops the work from being dropped.
        speech::TPronDict dict;
        dict.setFileName(d.name);
        benchmark::DoNotOptimize(dict.aixVersion());
    }
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond);

void lookupLoop(benchmark::State& state, bool typed, unsigned options) {
    Dictionary& d = dictionary();
    speech::TPronDict dict;
    dict.setFileName(d.name);
    std::mt19937 random(5);
    // 4096 random indices are chosen before timing, which keeps the generator out of the measured
    // loop; n cycles through them.
    std::vector<std::size_t> order(4096);
    for (auto& i : order) i = random() % d.words.size();
    audio::TAudioSeg entry;
    speech::LookupState lookupState;
    std::size_t n = 0, found = 0;
    for (auto _ : state) {
        const Word& w = d.words[order[n++ % order.size()]];
        // Each lookup result is summed into found. Every key was put into the dictionary, so found
        // should equal n at the end.
        found += dict.lookup((typed ? w.typed : w.stored).c_str(), entry, lookupState, options, speech::kAnySpeaker, 204);
    }
    // The check runs after the loop, so a miss marks the whole run as an error without costing
    // time per look-up.
    if (found != n) state.SkipWithError("a key was not found");
    state.SetItemsProcessed(std::int64_t(n));
}

void BM_LookupExact(benchmark::State& state) { lookupLoop(state, false, 0); }
BENCHMARK(BM_LookupExact);

void BM_LookupTypedTolerant(benchmark::State& state) {
    // The typed keys are in capitals, so this run needs the case-insensitive option to find them.
    lookupLoop(state, true, speech::lookup_option::kAccentTolerant | speech::lookup_option::kCaseInsensitive);
}
BENCHMARK(BM_LookupTypedTolerant);

void BM_SpeakTenWordsToFirstBuffer(benchmark::State& state) {
    Dictionary& d = dictionary();
    speech::TPronDict dict;
    dict.setFileName(d.name);
    std::string text;
    // Ten typed words are joined by underscores. They are taken at steps of 7919 modulo the word
    // count: indices 0, 7919, 15838 and so on up to 71271.
    for (std::size_t i = 0; i < 10; ++i) text += (i ? "_" : "") + d.words[i * 7919 % d.words.size()].typed;
    for (auto _ : state) {
        // Loop, device and waver are fresh each iteration, so firstWrite starts empty and nothing
        // from the previous iteration is still queued.
        loop::SimpleLoop loop;
        bench::TimingWaveDevice device;
        audio::TWaver waver(loop, device);
        dict.setWaver(&waver);
        int speaker = speech::kAnySpeaker;
        const auto start = std::chrono::steady_clock::now();
        dict.Speak(text, 204, nullptr, speaker);
        // Events are processed until the first buffer reaches the device or the loop has nothing
        // left to do.
        while (!device.firstWrite && loop.processEvents()) {
        }
        if (!device.firstWrite) {
            state.SkipWithError("nothing reached the device");
            break;
        }
        // The manual time runs from the Speak call to the first write, not to the end of the
        // iteration.
        state.SetIterationTime(std::chrono::duration<double>(*device.firstWrite - start).count());
        // The waver is stopped and detached before it goes out of scope at the end of the
        // iteration.
        waver.Stop();
        dict.setWaver(nullptr);
    }
}
BENCHMARK(BM_SpeakTenWordsToFirstBuffer)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
