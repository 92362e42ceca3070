// The waveform comparison window on an hour of CD-quality sound (44.1 kHz, 16-bit stereo,
// 635 MB, made by the benchmark in the temporary folder and removed at its end):
// - opening it and painting the first frame of a 600-column view, from the page cache and with
//   the file's pages dropped first; counters: the heap the open sound and its view hold (the
//   envelope pyramid and buffers; the file is never read whole), also as a share of the file;
// - a repaint at a new zoom level of a 1000-column view, and one after a scroll step.
// Runs its own main: the views are real widgets painted offscreen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "wavecompare/view/wav_oszi.h"
#include "audio/bytes.h"
#include "audio/wav_file.h"
#include "wavecompare/loaded_sound.h"

namespace {

using namespace nerq;

constexpr std::int64_t kFrames = 44100LL * 3600;
constexpr std::int64_t kDataBytes = kFrames * 4;

// A tone with a slow swell and a little noise in both channels, written once.
const std::string& hourFile() {
    static const std::string file = [] {
        const std::string name = (std::filesystem::temp_directory_path() / "nerq-bench-kurvis-hour.wav").string();
        std::error_code error;
        if (std::filesystem::file_size(name, error) == std::uintmax_t(kDataBytes + 44)) return name;
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << audio::wavHeader(2, 44100, kDataBytes + 44);
        std::string chunk;
        unsigned noise = 1;
        for (std::int64_t i = 0; i < kFrames; ++i) {
            noise = noise * 1103515245u + 12345u;
            const double swell = 0.2 + 0.8 * double((i / 44100) % 7) / 7.0;
            const int value = int(12000 * swell * ((i / 50) % 2 ? 1 : -1)) + int(noise >> 22) - 512;
            audio::appendLe16(chunk, std::uint16_t(std::int16_t(value)));
            audio::appendLe16(chunk, std::uint16_t(std::int16_t(-value / 2)));
            if (chunk.size() >= (1u << 20)) {
                out.write(chunk.data(), std::streamsize(chunk.size()));
                chunk.clear();
            }
        }
        out.write(chunk.data(), std::streamsize(chunk.size()));
        return name;
    }();
    return file;
}

// The heap in use: what the open sound holds lives there (the file itself is only read).
std::int64_t heapInUse() { return std::int64_t(mallinfo2().uordblks); }

void dropPages(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

struct ShownHour {
    std::unique_ptr<wavecompare::LoadedSound> sound;
    std::unique_ptr<wavecompare::view::TWavOszi> view;
};

ShownHour showHour(int width) {
    ShownHour shown;
    shown.sound = std::move(wavecompare::loadSound(hourFile()).sound);
    shown.view = std::make_unique<wavecompare::view::TWavOszi>(nullptr);
    shown.view->resize(width, 200);
    shown.view->SetShowStatus(false);
    shown.view->SetShowMonitorShape(false);
    shown.view->SetSound(shown.sound.get());
    return shown;
}

void firstFrame(benchmark::State& state, bool cold) {
    hourFile();
    std::int64_t held = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            dropPages(hourFile());
            state.ResumeTiming();
        }
        const std::int64_t before = heapInUse();
        ShownHour shown = showHour(600);
        benchmark::DoNotOptimize(shown.view->grab().toImage());
        held = heapInUse() - before;
        state.PauseTiming();
        shown = {};
        state.ResumeTiming();
    }
    state.counters["held_MB"] = double(held) / 1e6;
    state.counters["held_share_of_file_pct"] = 100.0 * double(held) / double(kDataBytes + 44);
}

void BM_OpenHourFirstFrame(benchmark::State& state) { firstFrame(state, false); }
void BM_OpenHourFirstFrameCold(benchmark::State& state) { firstFrame(state, true); }

// Zoom levels from the whole hour down to 1000 points, at places that move through the sound.
void BM_ZoomRepaint(benchmark::State& state) {
    ShownHour shown = showHour(1000);
    wavecompare::OsziModel& model = shown.view->Model().Main();
    std::int64_t step = 0;
    for (auto _ : state) {
        const std::int64_t span = kFrames >> (step % 18);
        const std::int64_t start = (step * 7919 * 44100) % std::max<std::int64_t>(kFrames - span, 1);
        model.SetView(start, start + span - 1);
        benchmark::DoNotOptimize(shown.view->grab().toImage());
        ++step;
    }
}

// A ten-second view scrolled step by step.
void BM_ScrollRepaint(benchmark::State& state) {
    ShownHour shown = showHour(1000);
    wavecompare::WavOsziModel& model = shown.view->Model();
    model.Main().SetView(0, 441000 - 1);
    for (auto _ : state) {
        model.ScrollBy(wavecompare::ScrollKind::LineDown);
        if (model.Main().ViewEnd() >= kFrames - 1) model.ScrollBy(wavecompare::ScrollKind::Top);
        benchmark::DoNotOptimize(shown.view->grab().toImage());
    }
}

BENCHMARK(BM_OpenHourFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenHourFirstFrameCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ZoomRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::temp_directory_path() / "nerq-bench-kurvis-hour.wav", ignored);
    return 0;
}
