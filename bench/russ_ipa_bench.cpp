// Words per second of RussIpa through the library's C export, on generated stressed Russian
// words with the sample course's rules, and the memory of a million calls.
//   russ_ipa_bench --write-words FILE   writes the same word list in UTF-8 for other tools
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/stressed_words.h"
#include "common/env/settings.h"
#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "lang/api/lingtor.h"

namespace {

// The loop steps through these 2000 words by index modulo their count, so long runs repeat the
// list.
constexpr std::size_t kWordCount = 2000;

// This uses the shared generator, so --write-words writes the same list the benches transcribe.
std::vector<std::string> stressedWords() { return nerq::bench::stressedWords(kWordCount); }

// This runs once per process. A temporary folder becomes the settings directory through
// NERQ_REGISTRY_DIR, and the sample course path is written as the Dir value of that key.
void registerSampleCourse() {
    static const bool done = [] {
        const auto dir = std::filesystem::temp_directory_path() / "nerq-russ-ipa-bench";
        std::filesystem::create_directories(dir);
        setenv("NERQ_REGISTRY_DIR", dir.c_str(), 1);
        return nerq::env::writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", NERQ_SAMPLE_COURSE, "");
    }();
    (void)done;
}

std::vector<std::string> libraryWords() {
    std::vector<std::string> words;
    // Words are converted to the library's marked form before timing, so the loop measures RussIpa
    // alone.
    for (const std::string& word : stressedWords()) words.push_back(nerq::text::markedFromUtf8(word));
    return words;
}

void BM_RussIpaWords(benchmark::State& state) {
    registerSampleCourse();
    const std::vector<std::string> words = libraryWords();
    char buffer[1024];
    std::size_t i = 0;
    for (auto _ : state) {
        RussIpa(buffer, sizeof buffer - 1, words[i++ % words.size()].c_str(), "");
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RussIpaWords);

// This reads VmRSS from /proc/self/status; the number after the six-character prefix is in kB.
// atol skips the leading blanks and stops at " kB", and the result is 0 if the line is missing.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Memory after 100,000 calls against after 1,000,000: a steady library grows by nothing.
void BM_RussIpaMillionCallsMemory(benchmark::State& state) {
    registerSampleCourse();
    const std::vector<std::string> words = libraryWords();
    char buffer[1024];
    for (auto _ : state) {
        long warm = 0;
        for (std::size_t i = 0; i < 1000000; ++i) {
            // The baseline is taken after 100,000 calls, so one-time loading is already part of
            // it.
            if (i == 100000) warm = residentKilobytes();
            RussIpa(buffer, sizeof buffer - 1, words[i % words.size()].c_str(), "");
        }
        // residentKilobytes is read twice, so rss_kB may differ slightly from the figure used for
        // the growth.
        state.counters["rss_growth_kB"] = double(residentKilobytes() - warm);
        state.counters["rss_kB"] = double(residentKilobytes());
    }
}
// One iteration only, because the million calls are the measurement itself.
BENCHMARK(BM_RussIpaMillionCallsMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    // --write-words FILE writes each word followed by a period and a newline, and it exits with 1
    // if the stream failed. Any other arguments go to the benchmark library.
    if (argc == 3 && std::string(argv[1]) == "--write-words") {
        std::ofstream out(argv[2]);
        for (const std::string& word : stressedWords()) out << word << ".\n";
        return out ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
