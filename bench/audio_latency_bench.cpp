// From PlayFile to the first buffer at the device, for a WAV and for an MP3 file (whose first
// part of 73728 bytes is read and decoded first).
#include <benchmark/benchmark.h>

#include "audio/waver.h"
#include "audio/wav_file.h"
#include "bench/audio_bench_util.h"
#include "platform/loop/simple_loop.h"

namespace {

using namespace nerq;

void measure(benchmark::State& state, const std::string& file) {
    loop::SimpleLoop loop;
    bench::CountingDevice device;
    audio::TWaver waver(loop, device);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        waver.PlayFile(file, 1);
        const auto first = device.firstWrite;
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
        waver.Stop();
        while (loop.processEvents()) {
        }
    }
}

void BM_FirstBufferWav(benchmark::State& state) {
    std::string pcm(22050 * 2 * 10, '\0');  // ten seconds
    const std::string header = audio::wavHeader(1, 22050, std::int64_t(pcm.size()) + 44);
    measure(state, bench::writeTemp("latency.wav", header + pcm));
}
BENCHMARK(BM_FirstBufferWav)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FirstBufferMp3(benchmark::State& state) {
    const auto sound = static_cast<int>(state.range(0));
    const char* fixture = sound == 0 ? "tone_22050_mono_32k.mp3" : "tone_44100_mono_48k.mp3";
    measure(state, bench::writeTemp(std::string("latency") + std::to_string(sound) + ".mp3",
                                    bench::repeatedFrames(fixture, 3 * 73728)));
}
BENCHMARK(BM_FirstBufferMp3)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
