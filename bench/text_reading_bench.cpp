// Reading a running text of 1,000 characters into dictionary keys: the readers alone (a voice
// that knows every key), and with exact look-ups in the sample dictionary (no sound queued).
#include <benchmark/benchmark.h>

#include <string>

#include "speech/pron_dict.h"
#include "speech/reading/dictionary_reading.h"
#include "speech/reading/running_text.h"

namespace {

using namespace nerq::speech;

std::string thousandCharacters() {
    const std::string piece =
        "Am 3. Mai 1999 um 14.30 Uhr kamen 21 Leute, der 1.000.000. Besucher zahlte 3,50 DM; "
        "Tel. 0341 97, am 24.12.2026 sind es -5 Grad und das Haus ist 12,5 m hoch. ";
    std::string text;
    while (text.size() < 1000) text += piece;
    return text.substr(0, 1000);
}

class CountingVoice : public reading::KeyVoice {
public:
    bool has(const std::string&) override { return true; }
    void speak(const std::string& key) override { keys += key.size(); }
    void missing(const std::string&) override {}
    void pause(int) override {}
    std::size_t keys = 0;
};

void BM_RunningTextKeys(benchmark::State& state) {
    const std::string text = thousandCharacters();
    for (auto _ : state) {
        CountingVoice voice;
        reading::readRunningText(voice, text, 0);
        benchmark::DoNotOptimize(voice.keys);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RunningTextKeys)->Unit(benchmark::kMicrosecond);

// Look-ups in the sample dictionary; the keys are found but nothing is queued (no wave output).
class LookupVoice : public reading::KeyVoice {
public:
    explicit LookupVoice(TPronDict& dictionary) : voice_(dictionary) {}
    bool has(const std::string& key) override { return voice_.has(key); }
    void speak(const std::string&) override { ++spoken; }
    void missing(const std::string&) override { ++missingKeys; }
    void pause(int) override {}
    int spoken = 0;
    int missingKeys = 0;

private:
    reading::DictionaryVoice voice_;
};

void BM_RunningTextWithLookups(benchmark::State& state) {
    TPronDict dictionary;
    dictionary.setFileName(NERQ_SAMPLE_DICTIONARY);
    const std::string text = thousandCharacters();
    LookupVoice voice(dictionary);
    for (auto _ : state) reading::readRunningText(voice, text, 0);
    state.counters["keys"] = benchmark::Counter(voice.spoken, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunningTextWithLookups)->Unit(benchmark::kMicrosecond);

}  // namespace
