// The cost of the number of spelling rules: the same generated words transcribed (code string
// and IPA) with the sample course's rules, and with those rules plus nine times as many
// word-specific rules of the kind a full course adds (distinct letter sequences, some bound to
// the start or end of the word). The tenfold run should take little more than the sample run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/stressed_words.h"
#include "common/text/marked_utf8.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/phonetic_codes.h"
#include "lang/transcription/transcriber.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSampleRules = fs::path(NERQ_SAMPLE_COURSE) / "GR" / "JWL";

std::size_t ruleCount(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';' && line[0] != '\r') ++count;
    return count;
}

// A rule line in CP1251: 3 to 6 letters, an optional stress after a vowel, perhaps an anchor,
// and a replacement that changes one letter.
std::string generatedRule(std::mt19937& random) {
    static const std::string letters = nerq::transcription::cp1251("бвгджзклмнпрстфхцчшщаоуыэиеяю");
    const int length = std::uniform_int_distribution<int>(3, 6)(random);
    std::string match;
    for (int i = 0; i < length; ++i) match += letters[random() % letters.size()];
    if (random() % 3 == 0) match.insert(std::size_t(random() % length) + 1, "\"");
    std::string replacement = match;
    replacement[0] = letters[random() % 20];
    const auto anchor = random() % 5;
    if (anchor == 0) return "." + match + "\t" + replacement;
    if (anchor == 1) return match + ".\t" + replacement;
    return match + "\t" + replacement;
}

// The sample's rule folder with nine times its rules added to RuPtPat.txt.
std::string tenfoldRuleFolder() {
    const fs::path dir = fs::temp_directory_path() / "nerq-tenfold-rules";
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(kSampleRules))
        fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    const std::size_t added = 9 * ruleCount(kSampleRules / "RuPtPat.txt");
    std::ofstream out(dir / "RuPtPat.txt", std::ios::binary | std::ios::app);
    std::mt19937 random(10);
    for (std::size_t i = 0; i < added; ++i) out << generatedRule(random) << "\r\n";
    return dir.string() + "/";
}

void transcribeWords(benchmark::State& state, const std::string& ruleFolder) {
    const nerq::transcription::Transcriber transcriber(ruleFolder);
    std::vector<std::string> words;
    for (const std::string& word : nerq::bench::stressedWords(2000)) words.push_back(nerq::text::markedFromUtf8(word));
    state.counters["rules"] = double(transcriber.tables().patterns.rules().size());
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(nerq::transcription::toIpa(transcriber.toCode(words[i++ % words.size()]), true));
    state.SetItemsProcessed(state.iterations());
}

void BM_SampleRules(benchmark::State& state) { transcribeWords(state, kSampleRules.string() + "/"); }
BENCHMARK(BM_SampleRules);

void BM_TenfoldRules(benchmark::State& state) { transcribeWords(state, tenfoldRuleFolder()); }
BENCHMARK(BM_TenfoldRules);

}  // namespace
