// How long starting a recording takes on SDL's disk driver, up to the moment it runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/sdl/sdl_capture_device.h"

namespace {

void BM_RecordingStart(benchmark::State& state) {
    const std::string input = "/tmp/nerq_recording_bench_" + std::to_string(::getpid()) + ".raw";
    // The input holds 88,200 zero bytes, twice the rate of 44,100 passed to start, and the process
    // id in its name keeps parallel runs apart.
    std::ofstream(input, std::ios::binary) << std::string(88200, '\0');
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    nerq::audio::SdlCaptureDevice capture;
    for (auto _ : state) {
        // An empty string means the device started; any other text ends the run as an error.
        const std::string problem = capture.start(44100);
        // Only start is timed; stop runs untimed so that each iteration begins from a stopped
        // device.
        state.PauseTiming();
        if (!problem.empty()) state.SkipWithError(problem.c_str());
        capture.stop();
        state.ResumeTiming();
    }
    std::remove(input.c_str());
}
BENCHMARK(BM_RecordingStart)->Unit(benchmark::kMicrosecond);

}  // namespace
