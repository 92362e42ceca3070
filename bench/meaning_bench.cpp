// The German equivalent of a typical entry: parsed and rendered under the default options, as
// lines with "#"-style expansion, and resolved from an entry whose D is empty (an inhabitant
// noun generated from its place's equivalent).
#include <benchmark/benchmark.h>

#include <string>

#include "common/text/codepage.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/meaning_markup.h"
#include "lang/dictionary/meaning_resolve.h"

namespace {

using nerq::text::de;

// Three meanings with comments, a group, an optional part and alternatives.
const std::string kTypical =
    de("(ugs.) laufen † [schnell/eilig] gehen ‡ {fahren † reisen} (mit dem Zug) ‡ "
       "[sehr /]gut funktionieren (Maschine) † in Betrieb sein");

void BM_RenderTypical(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nerq::dictionary::renderMeaningMarkup(kTypical, ""));
}
BENCHMARK(BM_RenderTypical);

void BM_RenderTypicalExpanded(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nerq::dictionary::renderMeaningMarkup(kTypical, "mC"));
}
BENCHMARK(BM_RenderTypicalExpanded);

void BM_ResolveInhabitant(benchmark::State& state) {
    using nerq::text::CodePage;
    nerq::dictionary::TJwlSections store;
    const std::string place = nerq::text::fromUtf8("Москва", CodePage::Cyrillic1251);
    const std::string inhabitant = nerq::text::fromUtf8("москвич", CodePage::Cyrillic1251);
    store.addUserSection(place, "W=SUO\rD=Moskau\r");
    store.addUserSection(inhabitant, "W=SUE\rG=m\rAB1=" + place + "\r");
    nerq::dictionary::RequestEvaluator evaluator;
    const auto entry = store.findOrCreate(inhabitant);
    for (auto _ : state) benchmark::DoNotOptimize(nerq::dictionary::renderMeaning(evaluator, *entry, ""));
}
BENCHMARK(BM_ResolveInhabitant);

}  // namespace
