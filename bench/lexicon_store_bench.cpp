// The lexicon store on a 200 MB dictionary file: opening (block index only), and exact look-ups
// once the blocks asked for are loaded. The file is made once in the temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "lang/lexicon/generated_lexicon.h"
#include "lang/lexicon/lex_sections.h"

namespace {

using nerq::lexicon::TLexSections;
namespace testing = nerq::lexicon::testing;

constexpr int kSections = 950'000;  // about 210 bytes each: 200 MB

const std::string& largeFile() {
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() / "nerq-lexicon-bench-200mb.jwl").string();
        if (!std::filesystem::exists(file)) {
            const std::string tmp = file + ".tmp";
            std::ofstream(tmp, std::ios::binary) << testing::generatedLexicon(kSections, 100, 200);
            std::filesystem::rename(tmp, file);
        }
        return file;
    }();
    return path;
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_OpenLargeFile(benchmark::State& state) {
    const std::string& path = largeFile();
    const double fileMegabytes = double(std::filesystem::file_size(path)) / (1 << 20);
    long grown = 0;
    for (auto _ : state) {
        const long before = residentKilobytes();
        TLexSections store;
        store.open(path);
        grown = residentKilobytes() - before;
        benchmark::DoNotOptimize(store.blockCount());
    }
    state.counters["file_MB"] = fileMegabytes;
    state.counters["rss_growth_MB"] = double(grown) / 1024;
}
BENCHMARK(BM_OpenLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// Warm: 20,000 names spread over the file, their blocks loaded before timing.
void BM_ExactLookUpWarm(benchmark::State& state) {
    TLexSections store;
    store.open(largeFile());
    std::mt19937 random(3);
    std::vector<std::string> names;
    for (int i = 0; i < 20'000; ++i) names.push_back(testing::generatedName(int(random() % kSections)));
    for (const auto& name : names) store.find(name);
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.find(names[n++ % names.size()]));
    state.SetItemsProcessed(std::int64_t(state.iterations()));
    state.counters["blocks_loaded"] = store.loadedBlockCount();
}
BENCHMARK(BM_ExactLookUpWarm);

// Cold: every look-up in a block not loaded yet (a block is read from the file and parsed).
void BM_ExactLookUpCold(benchmark::State& state) {
    TLexSections store;
    store.open(largeFile());
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.find(testing::generatedName(i)));
        i = (i + 100) % kSections;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_ExactLookUpCold)->Iterations(5000);

void BM_TolerantLookUpWarm(benchmark::State& state) {
    TLexSections store;
    store.open(largeFile());
    const std::string name = testing::generatedName(123'456);
    store.collect(name);
    for (auto _ : state) benchmark::DoNotOptimize(store.collect(name));
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_TolerantLookUpWarm);

}  // namespace
