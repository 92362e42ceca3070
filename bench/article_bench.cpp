// Whole articles of typical sample entries (a noun, a verb with Aktionsart relations, a place
// name, a list whose items carry notes) from the sample course's dictionary and article
// template; goal: under 1 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "lang/dictionary/article.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/russian_literal.h"

namespace {

using nerq::dictionary::ru;

nerq::dictionary::TJwlSections& store() {
    static nerq::dictionary::TJwlSections sections;
    static const bool opened = [] {
        sections.open(NERQ_SAMPLE_COURSE "/GR/JWL/Jwl.jwl");
        return true;
    }();
    (void)opened;
    return sections;
}

void BM_Article(benchmark::State& state, const char* utf8Name) {
    const std::string name = ru(utf8Name);
    std::size_t bytes = nerq::dictionary::renderArticle(store(), name).size();  // the first call loads the tables
    for (auto _ : state) benchmark::DoNotOptimize(bytes = nerq::dictionary::renderArticle(store(), name).size());
    state.counters["bytes"] = double(bytes);
}

BENCHMARK_CAPTURE(BM_Article, noun, "д\\acu ом")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Article, verb, "говор\\acu ить")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Article, place, "Москв\\acu а")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Article, list_with_notes, "дни нед\\acu ели")->Unit(benchmark::kMicrosecond);

}  // namespace
