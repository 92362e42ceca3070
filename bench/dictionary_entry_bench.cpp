// The dictionary's entry model on 200,000 made-up entries: the candidate search with the flags
// the renderers use (entries' word classes and lexeme status included), and working out an
// entry's base and word class afresh, its base found through the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "lang/dictionary/jwl_sections.h"
#include "lang/lexicon/generated_lexicon.h"

namespace {

using nerq::dictionary::JwlSection;
using nerq::dictionary::TJwlSection;
using nerq::dictionary::TJwlSections;
namespace flag = nerq::dictionary::lookup_flag;
namespace testing = nerq::lexicon::testing;

constexpr int kEntries = 200'000;

// Every second entry has the one before it as base; the others carry a word class.
const std::string& dictionaryFile() {
    static const std::string path = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kEntries; ++i) names.push_back(testing::generatedName(i));
        const auto full = nerq::lexicon::russianComparisons().full;
        std::stable_sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return full(a, b) < 0; });
        std::string text;
        for (int i = 0; i < kEntries; ++i) {
            text += "[" + names[std::size_t(i)] + "]\r\n";
            text += i % 2 ? "B=" + names[std::size_t(i - 1)] + "\r\nSE=d\r\n" : std::string("W=SUB\r\nD=Wort\r\n");
            if ((i + 1) % 100 == 0) text += "_\r\n";
        }
        const std::string file = (std::filesystem::temp_directory_path() / "nerq-dictionary-entry-bench.jwl").string();
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }();
    return path;
}

std::vector<std::string> someNames(int count) {
    std::mt19937 random(1);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(testing::generatedName(int(random() % kEntries)));
    return names;
}

void BM_CandidateSearch(benchmark::State& state) {
    TJwlSections store;
    store.open(dictionaryFile());
    const std::vector<std::string> names = someNames(1000);
    const auto flags = std::uint16_t(state.range(0));
    for (const std::string& n : names) {  // warm: blocks loaded, relations worked out
        std::string query = n;
        store.lookup(query, flags);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        std::string query = names[i++ % names.size()];
        benchmark::DoNotOptimize(store.lookup(query, flags));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CandidateSearch)->Arg(0)->Arg(flag::kExactReal)->Arg(flag::kMergeBaseVariants | flag::kNoTaboo | flag::kNoPhrasesOrUnlisted);

void BM_BaseAndWordClassAfresh(benchmark::State& state) {
    TJwlSections store;
    store.open(dictionaryFile());
    std::vector<std::shared_ptr<TJwlSection>> entries;
    for (const std::string& n : someNames(1000)) {
        const JwlSection stored = store.find(n);
        entries.push_back(std::make_shared<TJwlSection>(&store, stored->header(), stored->body()));
        entries.back()->wordClass();
    }
    std::size_t i = 0;
    for (auto _ : state) {
        TJwlSection& e = *entries[i++ % entries.size()];
        e.reset();
        benchmark::DoNotOptimize(e.wordClass());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaseAndWordClassAfresh);

}  // namespace
