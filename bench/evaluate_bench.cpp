// Answer evaluation on a mix of problem types, as a run of exercises asks for it: short answers
// with and without Russian stress, sentences with word counts and forbidden words, lists,
// choices, and the control answers of the page buttons.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/text/codepage.h"
#include "player/evaluation/answer_text.h"
#include "player/evaluation/evaluate.h"

namespace {

using nerq::player::answerUpper;
using nerq::player::authorStressToCodes;

std::string cp(std::string_view utf8) {
    return nerq::text::fromUtf8(utf8, nerq::text::CodePage::Cyrillic1251);
}

// Stored conditions from the solution-block notation: "!" and "?" the signs, "|" a line break.
std::string stored(std::string_view notation, bool upper) {
    std::string s;
    for (const char c : cp(notation)) {
        s += c == '!' ? '\x0B' : c == '?' ? '\x0C' : c == '|' ? '\r' : c;
    }
    s = authorStressToCodes(s);
    return upper ? answerUpper(s) : s;
}

struct Case {
    int type;
    std::string answer;  // as the viewer sends it
    std::string conditions;
};

std::vector<Case> mixedCases() {
    return {
        {8, "Inp0_haus", stored("HAUS", true)},
        {8, "Inp0_hof", stored("!=HAUS|!=HEIM|!=HOFSTATT", true)},
        {136, cp("Inp0_м/ама"), stored("м\\acu ама", true)},
        {136, cp("Inp0_мам/а"), stored("м\\obl\\acu ама", true)},
        {140, cp("Inp0_ ёлка "), stored("ёлка", true)},
        {10, "Inp0_Berlin", stored("!]Berlin?]Bonn", false)},
        {17, "Inp0_ich gehe heute nicht nach Hause", stored("!#6?]nicht|!#5", false)},
        {145, cp("Inp0_я зн/аю, что он пр/идет"), stored("!#5!}зн\\acu аю!]пр\\acu идет", false)},
        {150, cp("Inp0_Я зн/аю._Он т/оже зн/ает._"), stored("!>3!{я знаю он тоже знает", false)},
        {9, "Inp0_b,a,c", stored(",!=A,B,C", true)},
        {11, "Inp0_Rom,Paris", stored(",!)Paris,Rom!#2", false)},
        {64, "Btn_-+-", "\x0B\xAC-+-"},
        {65, "Btn_+-+-", std::string(" \x0B(\x01\x03\x04", 6)},
        {16, "$Ok$", ""},
        {8, "$Skip$", stored("HAUS", true)},
        {128, "$Exc0$", ""},
    };
}

// Preparation and evaluation together, as the player's answer step does them.
void BM_EvaluateMixedTypes(benchmark::State& state) {
    const std::vector<Case> cases = mixedCases();
    std::size_t next = 0;
    for (auto _ : state) {
        const Case& c = cases[next];
        next = next + 1 == cases.size() ? 0 : next + 1;
        const nerq::player::PreparedAnswer prepared = nerq::player::prepareAnswer(c.type, c.answer);
        benchmark::DoNotOptimize(nerq::player::evaluate(c.type, prepared.text, c.conditions));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateMixedTypes);

// A long answer against a sentence's conditions: the pattern and word searches dominate.
void BM_EvaluateLongSentence(benchmark::State& state) {
    std::string answer;
    while (answer.size() < static_cast<std::size_t>(state.range(0))) answer += "und dann gingen wir nach Hause ";
    const std::string conditions = stored("?]nicht!}Hause!>3!{und dann gingen wir nach Hause", false);
    for (auto _ : state) benchmark::DoNotOptimize(nerq::player::evaluate(17, answer, conditions));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.size()));
}
BENCHMARK(BM_EvaluateLongSentence)->Arg(64)->Arg(4096)->Arg(1 << 20);

}  // namespace
