// Requests to dictionary entries: a mix of the requests an article asks of a typical noun and
// verb (stored values, forms, lists, names and links, word-class labels), and the same asked of
// an entry that hands most of them on to its reference entry. Renderers not built yet answer
// with their short note, so the figures are those of the evaluator and the entry model.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/russian_literal.h"

namespace {

using nerq::dictionary::ru;

nerq::dictionary::TJwlSections& store() {
    static const std::unique_ptr<nerq::dictionary::TJwlSections> sections = [] {
        auto s = std::make_unique<nerq::dictionary::TJwlSections>();
        s->addUserSection(ru("кни\\acu га"), ru("W=SUB\rG=f\rD=Buch\rSE=n\rS2=1и\rS3=1е\rP2=1\rAB1=кни\\acu жка+"
                                               "кни\\acu жный+%кни\\acu жник\rDD=кни\\acu га+%фолиа\\acu нт\r"
                                               "U=07A15\rY=2aus dem Altslaw.\rFW=E\rFQ=312\r"));
        s->addUserSection(ru("чита\\acu ть"), ru("W=V\rPP=про*\rD=lesen\rKL=10\rG1S=2ю\rVGM=1л\rDUB=\r"));
        s->addUserSection(ru("железная дорога"), ru("W=SUB\rV=A\rD=Eisenbahn\r"));
        s->addUserSection(ru("книжонка"), ru("W=SUB\rR=кни\\acu га\rD=Büchlein\rSE=s\r"));
        return s;
    }();
    return *sections;
}

const std::vector<std::pair<std::string, std::string>>& typicalRequests() {
    static const std::vector<std::pair<std::string, std::string>> requests = {
        {ru("кни\\acu га"), "W,S"},      {ru("кни\\acu га"), "_D"},   {ru("кни\\acu га"), "S2"},
        {ru("кни\\acu га"), "AB1,#"},    {ru("кни\\acu га"), "AB1,2"}, {ru("кни\\acu га"), "DD"},
        {ru("кни\\acu га"), "LNM"},      {ru("кни\\acu га"), "U,F"},  {ru("кни\\acu га"), "Y"},
        {ru("кни\\acu га"), "W,R"},      {ru("кни\\acu га"), "SE,T"}, {ru("чита\\acu ть"), "PP"},
        {ru("чита\\acu ть"), "G1S"},     {ru("чита\\acu ть"), "W"},   {ru("железная дорога"), "K1,V"},
        {ru("железная дорога"), "K2,g"}, {ru("книжонка"), "R,V"},     {ru("книжонка"), "XYZ"},
    };
    return requests;
}

// Through the store, as the engine asks: the entry found by its name, then the request.
void BM_TypicalRequests(benchmark::State& state) {
    auto& sections = store();
    const auto& requests = typicalRequests();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const auto& [name, request] : requests) {
            const std::string answer = nerq::dictionary::evaluate(sections, name, request);
            bytes += answer.size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * std::int64_t(requests.size()));
}
BENCHMARK(BM_TypicalRequests);

// Many requests to one entry already at hand, most of them handed on to its reference entry.
void BM_RequestsViaReference(benchmark::State& state) {
    const auto entry = store().find(ru("книжонка"));
    const char* requests[] = {"SE", "W,S", "S2", "AB1,2", "_D", "D", "G", "U,F"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const char* request : requests) bytes += nerq::dictionary::requestEvaluator().evaluate(*entry, request).size();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * std::int64_t(std::size(requests)));
}
BENCHMARK(BM_RequestsViaReference);

}  // namespace
