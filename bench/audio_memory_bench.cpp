// Playing a one-hour file on a device that finishes buffers at once: the memory held stays
// within the two buffers at the device (and the part read ahead), however long the sound.
// Counters: peak buffers at the device, and the growth of the peak resident size in MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "audio/waver.h"
#include "audio/wav_file.h"
#include "bench/audio_bench_util.h"
#include "platform/loop/simple_loop.h"

namespace {

using namespace nerq;

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void playOut(benchmark::State& state, const std::string& file) {
    loop::SimpleLoop loop;
    bench::CountingDevice device;
    audio::TWaver waver(loop, device);
    int peakBuffers = 0;
    const double before = peakResidentMb();
    for (auto _ : state) {
        bool over = false;
        waver.OnClose = [&](unsigned) { over = true; };
        waver.PlayFile(file, 1);
        while (!over) {
            peakBuffers = std::max(peakBuffers, waver.BuffersAtDevice());
            loop.processEvents(std::chrono::milliseconds(10));
        }
    }
    state.counters["peak_buffers"] = peakBuffers;
    state.counters["rss_growth_MB"] = peakResidentMb() - before;
    state.counters["MB_played"] = double(device.bytes) / 1e6 / double(state.iterations());
}

// 22050 Hz mono 16-bit for an hour, as a sparse file: 159 MB of silence.
void BM_OneHourWav(benchmark::State& state) {
    const std::int64_t pcm = 22050LL * 2 * 3600;
    const std::string file = "/tmp/nerq-bench-hour.wav";
    const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    const std::string header = audio::wavHeader(1, 22050, pcm + 44);
    if (fd < 0 || ::write(fd, header.data(), header.size()) != 44 || ::ftruncate(fd, pcm + 44) != 0) {
        state.SkipWithError("cannot make the one-hour file");
        return;
    }
    ::close(fd);
    playOut(state, file);
    ::unlink(file.c_str());
}
BENCHMARK(BM_OneHourWav)->Iterations(1)->Unit(benchmark::kSecond);

// 32 kbit/s MP3 for an hour: 14.4 MB decoded part by part to 159 MB of sound.
void BM_OneHourMp3(benchmark::State& state) {
    const std::string file =
        bench::writeTemp("hour.mp3", bench::repeatedFrames("tone_22050_mono_32k.mp3", 4000 * 3600));
    playOut(state, file);
    ::unlink(file.c_str());
}
BENCHMARK(BM_OneHourMp3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
