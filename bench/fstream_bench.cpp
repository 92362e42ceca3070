// Reading a warm 64 MB text file through TFStream: by line into a fixed buffer (the ini
// readers), by line into strings (the file-bound lists) and byte by byte (the section readers).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/stream/fstream.h"

namespace {

using nerq::stream::TFStream;

// CP1251 text lines of 10 to 120 bytes ended by CR LF, made once and removed at exit.
class TextFile {
public:
    // A function-local static, so the 64 MB file is written on the first call only and shared by
    // all three benchmarks; its destructor runs at process exit and deletes the file.
    static const TextFile& get() {
        static const TextFile file;
        return file;
    }
    ~TextFile() { std::filesystem::remove(path); }

    std::string path;
    std::int64_t bytes = 0;

private:
    // The process id in the name keeps runs that happen at the same time from writing the same
    // file.
    TextFile()
        : path((std::filesystem::temp_directory_path() / ("nerq-fstream-bench-" + std::to_string(::getpid()))).string()) {
        // 64 << 20 is 67,108,864 bytes. The loop stops once the text reaches that size, so the
        // last line can go up to 122 bytes past it, which the extra 256 reserved bytes cover.
        constexpr std::int64_t kSize = 64 << 20;
        std::uint32_t seed = 12345;
        // A linear congruential generator with a fixed seed, so every run writes the same bytes.
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        std::string text;
        text.reserve(std::size_t(kSize) + 256);
        while (std::int64_t(text.size()) < kSize) {
            // Taking the value modulo 111 gives 0..110, so each line has 10 to 120 characters
            // before its CR LF.
            const std::uint32_t length = 10 + (next() >> 8) % 111;
            for (std::uint32_t i = 0; i < length; ++i) {
                const std::uint32_t r = (next() >> 8) % 40;
                // r runs from 0 to 39: values 0 to 5 give a space, 6 and 7 give 'g' or 'h', and 8
                // to 39 give the 32 bytes from 0xE0 to 0xFF.
                text += r < 6 ? ' ' : r < 8 ? char('a' + r) : char(0xE0 + r - 8);  // mostly а..я
            }
            text += "\r\n";
        }
        std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
        bytes = std::int64_t(text.size());
    }
};

template <class ReadAll>
void readWholeFile(benchmark::State& state, ReadAll&& readAll) {
    const TextFile& file = TextFile::get();
    // One stream with the largest buffer serves all iterations; each iteration calls openRead on
    // it and then reads until eof.
    TFStream stream(TFStream::kMaxBufferSize, file.path);
    for (auto _ : state) {
        if (!stream.openRead()) {
            state.SkipWithError("cannot open the text file");
            return;
        }
        readAll(stream);
    }
    // The byte rate is the iteration count times the file size.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * file.bytes);
}

void BM_ReadLineIntoBuffer(benchmark::State& state) {
    // 32768 bytes is well above the longest line of 122 bytes.
    std::vector<char> line(32768);
    readWholeFile(state, [&](TFStream& stream) {
        while (!stream.eof()) {
            benchmark::DoNotOptimize(stream.readLine(line.data(), std::int32_t(line.size())));
            benchmark::ClobberMemory();
        }
    });
}
BENCHMARK(BM_ReadLineIntoBuffer)->Unit(benchmark::kMillisecond);

void BM_ReadLineIntoString(benchmark::State& state) {
    readWholeFile(state, [](TFStream& stream) {
        while (!stream.eof()) {
            std::string line = stream.readLine();
            benchmark::DoNotOptimize(line.data());
        }
    });
}
BENCHMARK(BM_ReadLineIntoString)->Unit(benchmark::kMillisecond);

void BM_ReadByte(benchmark::State& state) {
    readWholeFile(state, [](TFStream& stream) {
        unsigned sum = 0;
        while (!stream.eof()) sum += static_cast<unsigned char>(stream.readByte());
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_ReadByte)->Unit(benchmark::kMillisecond);

}  // namespace
