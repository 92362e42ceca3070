// The speech engine's command interpreter without window and bus, on the sample course's
// talking dictionary: the time from a one-word batch to the first buffer at the wave device,
// and how many such batches it carries out per second. The way across the bus is measured by
// bench/dde/run_vokara_bench.sh against the real program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "audio/waver.h"
#include "bench/timing_wave_device.h"
#include "platform/loop/simple_loop.h"
#include "speech/engine/speech_engine.h"
#include "speech/pron_dict.h"

namespace {

using namespace nerq;
using namespace nerq::speech::engine;

class QuietWindow : public EngineWindow {
public:
    void setDictionaryLabel(const std::string&) override {}
    void addCommandLine(const std::string&) override { ++lines_; }
    std::size_t commandLineCount() const override { return lines_; }
    void clearCommandLines() override { lines_ = 0; }
    void addSpokenWords(const std::vector<std::string>&) override {}
    void clearSpokenWords() override {}
    bool shiftHeld() const override { return false; }
    void showWindow(bool) override {}
    void showMessage(const std::string&) override {}
    void startQuitTimer() override {}
    void closeProgram() override {}

private:
    std::size_t lines_ = 0;
};

class CountingHost : public HostNotifier {
public:
    void notify(std::int64_t, std::int64_t code) override { queued += code == host_code::kQueued; }
    std::int64_t queued = 0;
};

// "[H 42]" and "да" in the viewer's code page.
const std::string kOneWordBatch = "[H 42]\r\n\xE4\xE0\r\n";

struct Rig {
    Rig() {
        engine.setSoundAvailable(true);
        engine.openStartDictionary(NERQ_SAMPLE_DICTIONARY);
    }
    loop::SimpleLoop loop;
    bench::TimingWaveDevice device;
    audio::TWaver waver{loop, device};
    speech::TPronDict dictionary;
    QuietWindow window;
    CountingHost host;
    AbsentAnimation animation;
    AbsentRecordings recordings;
    SpeechEngine engine{dictionary, waver, {window, host, animation, recordings}};

    // Lets the device finish and the engine hear of it.
    void drain() {
        while (loop.processEvents()) {
        }
    }
};

void BM_OneWordBatchToFirstBuffer(benchmark::State& state) {
    Rig rig;
    std::vector<double> micros;
    for (auto _ : state) {
        rig.device.firstWrite.reset();
        const auto start = std::chrono::steady_clock::now();
        rig.engine.executeBatch(kOneWordBatch);
        if (!rig.device.firstWrite) {
            state.SkipWithError("nothing reached the device");
            break;
        }
        const double seconds = std::chrono::duration<double>(*rig.device.firstWrite - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
        rig.drain();
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(BM_OneWordBatchToFirstBuffer)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OneWordBatchesPerSecond(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.engine.executeBatch(kOneWordBatch);
        rig.drain();
    }
    state.counters["batches_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lost"] = double(std::int64_t(state.iterations()) - rig.host.queued);
}
BENCHMARK(BM_OneWordBatchesPerSecond)->Unit(benchmark::kMicrosecond);

// One speech string of many words, as a hostile peer may send it: the time until the batch is
// carried out, i.e. until the engine can take the next call. The goal is below one second for
// anything that fits into one call.
void BM_OneStringOfManyWords(benchmark::State& state) {
    Rig rig;
    std::string batch;
    for (std::int64_t i = 0; i < state.range(0); ++i) batch += "\xE4\xE0_";  // да
    for (auto _ : state) {
        rig.engine.executeBatch(batch);
        state.PauseTiming();
        rig.engine.executeBatch("-");  // stops the sound
        rig.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneStringOfManyWords)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
