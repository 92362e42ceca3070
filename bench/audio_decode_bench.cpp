// MP3 decoding through TCodecMP3.Decode, part by part as the wave output does it, against
// libmpg123 alone on the same data. The counter x_realtime is seconds of sound per second.
#include <benchmark/benchmark.h>
#include <mpg123.h>

#include "audio/codec.h"
#include "audio/segment_loader.h"
#include "bench/audio_bench_util.h"

namespace {

using namespace nerq;

// One benchmarked fixture: the decoder's `format` byte and sample rate for `TAudioSeg`, and the
// MP3 data rate used to turn bytes into seconds of sound.
struct Sound {
    const char* fixture;
    std::uint8_t format;
    std::uint16_t rate;
    double bytesPerSecond;  // of the MP3 data
};

const Sound kSounds[] = {{"tone_22050_mono_32k.mp3", 32, 22050, 4000}, {"tone_44100_mono_48k.mp3", 64, 44100, 6000}};

void setRate(benchmark::State& state, const std::string& data, const Sound& sound) {
    // Data bytes divided by MP3 bytes per second gives the seconds of sound in one pass. The rate
    // flag multiplies this by the iterations and divides by elapsed time. For example, at least
    // 294912 bytes at 4000 bytes/s is about 74 s of sound per iteration.
    state.counters["x_realtime"] =
        benchmark::Counter(double(data.size()) / sound.bytesPerSecond, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CodecDecode(benchmark::State& state) {
    const Sound& sound = kSounds[state.range(0)];
    const std::string data = bench::repeatedFrames(sound.fixture, 4 * 73728);
    audio::TAudioSeg entry;
    entry.format = sound.format;
    entry.sampleRate = sound.rate;
    for (auto _ : state) {
        // A new codec each iteration, so setup and `Open` are part of the measured time.
        audio::TCodecMP3 codec;
        codec.Init(entry);
        codec.Open();
        // Decodes in slices of at most `kMaxBufferBytes`, the last one shorter, with the
        // first-slice flag set only at offset 0. A limit of 0 decodes without a limit.
        for (std::size_t at = 0; at < data.size(); at += audio::kMaxBufferBytes) {
            std::int64_t used = std::min<std::int64_t>(audio::kMaxBufferBytes, std::int64_t(data.size() - at));
            audio::Bytes out;
            codec.Decode(data.data() + at, used, at == 0, out, 0);
            benchmark::DoNotOptimize(out.data());
        }
    }
    setRate(state, data, sound);
}
BENCHMARK(BM_CodecDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Mpg123Alone(benchmark::State& state) {
    const Sound& sound = kSounds[state.range(0)];
    const std::string data = bench::repeatedFrames(sound.fixture, 4 * 73728);
    std::vector<unsigned char> out(1 << 16);
    for (auto _ : state) {
        mpg123_handle* h = mpg123_new(nullptr, nullptr);
        // Forced mono matches the mono output format set below and the mono fixtures.
        mpg123_param(h, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_MONO, 0);
        mpg123_format_none(h);
        mpg123_format(h, sound.rate, MPG123_MONO, MPG123_ENC_SIGNED_16);
        mpg123_open_feed(h);
        mpg123_feed(h, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        size_t got = 0;
        int result;
        // Reads until the fed data is used up or an error occurs, so the whole buffer is decoded.
        while ((result = mpg123_read(h, out.data(), out.size(), &got)) == MPG123_OK || result == MPG123_NEW_FORMAT)
            benchmark::DoNotOptimize(out.data());
        mpg123_delete(h);
    }
    setRate(state, data, sound);
}
BENCHMARK(BM_Mpg123Alone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
