// Words per second of RussIpa (the library's C export, sample course rules) against espeak-ng's
// text-to-phoneme step alone (espeak_TextToPhonemes, IPA, no synthesis) on the same 100,000
// generated stressed words, each call one word. Build a Release tree and run:
//   build/bench/transcription_vs_espeak_phonemes
// The last line gives our words per second as a multiple of espeak-ng's; the counter
// allocs_per_word gives the heap allocations of one RussIpa call.
#include <benchmark/benchmark.h>
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <string>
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

void BM_RussIpa(benchmark::State& state) {
    static const bool registered = [] {
        const auto dir = std::filesystem::temp_directory_path() / "nerq-espeak-compare-bench";
        std::filesystem::create_directories(dir);
        setenv("NERQ_REGISTRY_DIR", dir.c_str(), 1);
        return nerq::env::writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", NERQ_SAMPLE_COURSE, "");
    }();
    (void)registered;
    std::vector<std::string> words;
    for (const std::string& word : utf8Words()) words.push_back(nerq::text::markedFromUtf8(word));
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
BENCHMARK(BM_RussIpa)->MinTime(3);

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
BENCHMARK(BM_EspeakTextToPhonemes)->MinTime(3);

// Prints the usual table, then the ratio of the two rates.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
