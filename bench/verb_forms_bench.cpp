// All 30 forms of German verb phrases: analysis and generation, with the built-in word lists.
// Goal: at least 100,000 verbs a second (items_per_second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "lang/verbgen/verb_gen.h"

namespace {

// A mix as a dictionary has it: regular, strong, mixed, prefixed, reflexive, with objects.
std::vector<std::string> phrases() {
    std::vector<std::string> list;
    for (const char* utf8 : {"sagen", "arbeiten", "sammeln", "wandern", "gehen", "sehen", "nehmen", "denken",
                             "anfangen", "sich anfangen", "verstehen", "übersetzen", "sich freuen", "das Licht anmachen",
                             "sich die Hände waschen", "zurückkehren", "können", "sein", "haben", "werden",
                             "studieren", "3 regnen", "missverstehen", "(sich) ausruhen"})
        list.push_back(nerq::text::de(utf8));
    return list;
}

void AllFormsOfAVerb(benchmark::State& state) {
    const std::vector<std::string> verbs = phrases();
    nerq::verbgen::TVerbGen generator;
    std::size_t next = 0;
    for (auto _ : state) {
        generator.analyse(verbs[next]);
        for (int code = 0; code < nerq::verbgen::TVerbGen::kFormCount; ++code)
            benchmark::DoNotOptimize(generator.form(code, "PM"));
        next = (next + 1) % verbs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AllFormsOfAVerb);

void InfinitiveWithZu(benchmark::State& state) {
    const std::vector<std::string> verbs = phrases();
    nerq::verbgen::TVerbGen generator;
    std::size_t next = 0;
    for (auto _ : state) {
        generator.analyse(verbs[next]);
        benchmark::DoNotOptimize(generator.form(1));
        next = (next + 1) % verbs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InfinitiveWithZu);

}  // namespace
