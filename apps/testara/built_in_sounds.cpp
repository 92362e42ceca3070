/*
 * Synthesises the built-in feedback sounds: builtInSound upper-cases the name, picks a fixed list
 * of tones and pauses for one of four keys, and render turns that list into little-endian 16-bit
 * mono PCM at kBuiltInRate, one tone after another.
 */
#include "apps/testara/built_in_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace nerq::testara {
namespace {

struct Tone {
    double hertz;  // 0: a pause
    int ms;
};

// Each tone fades in and out over 5 ms, so that it starts and stops without a click.
audio::Bytes render(const std::vector<Tone>& tones) {
    audio::Bytes pcm;
    for (const Tone& tone : tones) {
        // Integer sample count, e.g. 22050 * 90 / 1000 = 1984 samples for a 90 ms tone.
        const int samples = static_cast<int>(kBuiltInRate) * tone.ms / 1000;
        // 22050 / 200 = 110 samples, the 5 ms ramp at each end; a tone shorter than 220 samples
        // never reaches full level.
        const int fade = static_cast<int>(kBuiltInRate) / 200;
        for (int i = 0; i < samples; ++i) {
            double value = 0;
            if (tone.hertz > 0) {
                const double envelope = std::min({1.0, double(i) / fade, double(samples - i) / fade});
                // A peak of 9000 stays inside the int16 range, so the cast below cannot overflow.
                value = 9000.0 * envelope * std::sin(2 * std::numbers::pi * tone.hertz * i / kBuiltInRate);
            }
            const auto sample = static_cast<std::int16_t>(std::lround(value));
            // Low byte first: the samples are little-endian.
            pcm.push_back(static_cast<char>(sample & 0xFF));
            pcm.push_back(static_cast<char>((sample >> 8) & 0xFF));
        }
    }
    return pcm;
}

std::string upper(std::string_view name) {
    std::string text(name);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

audio::Bytes builtInSound(std::string_view name) {
    const std::string key = upper(name);
    if (key == "OK") return render({{660, 90}, {880, 140}});
    if (key == "ERROR") return render({{220, 120}, {0, 40}, {196, 200}});
    if (key == "BREAK") return render({{523, 100}, {392, 100}, {262, 180}});
    if (key == "TIMEOVER") return render({{988, 80}, {0, 60}, {988, 80}, {0, 60}, {988, 80}});
    return {};
}

}  // namespace nerq::testara
