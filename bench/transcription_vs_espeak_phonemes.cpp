// Words per second of RussIpa (the library's C export, sample course rules) against espeak-ng's
// text-to-phoneme step alone (espeak_TextToPhonemes, IPA, no synthesis) on the same 100,000
// generated stressed words, each call one word. Build a Release tree and run:
//   build/bench/transcription_vs_espeak_phonemes
// Both run in short repetitions interleaved at random, so a passing load spike on a shared
// machine falls on both alike; the last line gives the median of our words per second as a
// multiple of espeak-ng's median. The counter allocs_per_word gives the heap allocations of one
// RussIpa call.
// With --words N it instead transcribes the first N words once and prints the allocations per
// word: a fixed amount of work for an instruction count that does not depend on the load:
//   valgrind --tool=callgrind --toggle-collect='*transcribeEach*' BENCH --words 5000
#include <benchmark/benchmark.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "bench/stressed_words.h"
#include "common/env/settings.h"
#include "common/text/marked_utf8.h"
#include "lang/api/lingtor.h"

// Every operator new of the process is counted, so the bench shows allocations per call.
std::atomic<std::size_t> allocationCount{0};

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The memory came from malloc above; the compiler cannot see that the two belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr std::size_t kWordCount = 100000;

const std::vector<std::string>& utf8Words() {
    static const std::vector<std::string> words = nerq::bench::stressedWords(kWordCount);
    return words;
}

// The words in the library's form, with the sample course registered for it.
const std::vector<std::string>& markedWords() {
    static const std::vector<std::string> words = [] {
        const auto dir = std::filesystem::temp_directory_path() / "nerq-espeak-compare-bench";
        std::filesystem::create_directories(dir);
        setenv("NERQ_REGISTRY_DIR", dir.c_str(), 1);
        nerq::env::writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", NERQ_SAMPLE_COURSE, "");
        std::vector<std::string> marked;
        for (const std::string& word : utf8Words()) marked.push_back(nerq::text::markedFromUtf8(word));
        return marked;
    }();
    return words;
}

void BM_RussIpa(benchmark::State& state) {
    const std::vector<std::string>& words = markedWords();
    char buffer[1024];
    std::size_t i = 0;
    const std::size_t allocationsBefore = allocationCount.load();
    for (auto _ : state) {
        RussIpa(buffer, sizeof buffer - 1, words[i++ % words.size()].c_str(), "");
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_word"] =
        static_cast<double>(allocationCount.load() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RussIpa)->MinTime(0.5)->Repetitions(12)->ReportAggregatesOnly(true);

void BM_EspeakTextToPhonemes(benchmark::State& state) {
    static const bool ready = [] {
        if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) < 0) return false;
        return espeak_SetVoiceByName("ru") == EE_OK;
    }();
    if (!ready) {
        state.SkipWithError("espeak-ng lässt sich nicht mit der Stimme ru starten");
        return;
    }
    const std::vector<std::string>& words = utf8Words();
    std::size_t i = 0;
    for (auto _ : state) {
        const void* text = words[i++ % words.size()].c_str();
        while (text != nullptr) benchmark::DoNotOptimize(espeak_TextToPhonemes(&text, espeakCHARS_UTF8, espeakPHONEMES_IPA));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EspeakTextToPhonemes)->MinTime(0.5)->Repetitions(12)->ReportAggregatesOnly(true);

// Prints the usual table, then the ratio of the two median rates.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const auto items = run.counters.find("items_per_second");
            if (items != run.counters.end()) rates_[run.run_name.function_name] = items->second;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double ours = rates_["BM_RussIpa"];
        const double theirs = rates_["BM_EspeakTextToPhonemes"];
        if (ours > 0 && theirs > 0) std::printf("RussIpa / espeak_TextToPhonemes: %.2f\n", ours / theirs);
    }

private:
    std::map<std::string, double> rates_;
};

}  // namespace

// Kept out of line so that a profiler can count this loop alone.
[[gnu::noinline]] void transcribeEach(const std::vector<std::string>& words, std::size_t count) {
    char buffer[1024];
    for (std::size_t i = 0; i < count; ++i) RussIpa(buffer, sizeof buffer - 1, words[i].c_str(), "");
}

// Transcribes the first `count` words once; the first call, which loads the rules, goes before.
int transcribeWords(std::size_t count) {
    const std::vector<std::string>& words = markedWords();
    count = std::min(count, words.size());
    char buffer[1024];
    RussIpa(buffer, sizeof buffer - 1, words[0].c_str(), "");
    const std::size_t allocationsBefore = allocationCount.load();
    transcribeEach(words, count);
    std::printf("%zu words, %.2f allocations per word\n", count,
                double(allocationCount.load() - allocationsBefore) / double(std::max<std::size_t>(count, 1)));
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--words") return transcribeWords(std::strtoul(argv[2], nullptr, 10));
    // Interleaving is the default here; a flag given on the command line still wins.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
