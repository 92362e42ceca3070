/*
 * Brings PCM into dictionary form. toDictionaryPcm first trims a trailing partial frame. A mono
 * sound already at a dictionary rate is returned as it is. Any other sound is averaged to mono
 * floats, resampled to the rate dictionaryRateFor picks, and encoded again at its original sample
 * size.
 */
#include "speech/pcm_conversion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "speech/playable_entry.h"
#include "speech/resampler.h"

namespace nerq::speech {
namespace {

float sampleAt(const std::string& bytes, std::size_t at, int bits) {
    // 8-bit samples are unsigned around 128, so byte 0 gives -1.0 and byte 255 gives about 0.99.
    if (bits == 8) return float(static_cast<unsigned char>(bytes[at]) - 128) / 128.0f;
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    // 16-bit samples are little-endian; bytes 0x00, 0x80 give -32768, that is -1.0.
    return float(static_cast<std::int16_t>(std::uint16_t(low | high << 8))) / 32768.0f;
}

std::vector<float> monoSamples(const PcmSound& sound) {
    const std::size_t width = std::size_t(sound.bits / 8);
    const std::size_t frames = sound.bytes.size() / (width * std::size_t(sound.channels));
    std::vector<float> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < sound.channels; ++c)
            sum += sampleAt(sound.bytes, (f * std::size_t(sound.channels) + std::size_t(c)) * width, sound.bits);
        // The channels are averaged: a left sample of 0.5 and a right one of -0.5 give 0.
        mono[f] = sum / float(sound.channels);
    }
    return mono;
}

std::string encode(const std::vector<float>& samples, int bits) {
    std::string bytes;
    bytes.reserve(samples.size() * std::size_t(bits / 8));
    for (const float s : samples) {
        if (bits == 8) {
            // The value is clamped to 0..255, so 1.0 gives 256, which becomes 255.
            bytes += char(std::clamp(std::lround(s * 128.0f) + 128, 0L, 255L));
            continue;
        }
        // The value is clamped first, then taken as uint16 so its two's-complement bytes can be
        // written low byte first.
        const auto value = std::uint16_t(std::clamp(std::lround(s * 32768.0f), -32768L, 32767L));
        bytes += char(value & 0xFF);
        bytes += char(value >> 8);
    }
    return bytes;
}

}  // namespace

std::uint32_t dictionaryRateFor(std::uint32_t rate) {
    // The rates are in ascending order, so the first one not below the input is the lowest that
    // fits: 16000 gives 22050, and 48000 falls through to 44100.
    for (const std::uint32_t candidate : kDictionaryRates)
        if (candidate >= rate) return candidate;
    return kDictionaryRates.back();
}

PcmSound toDictionaryPcm(const PcmSound& sound) {
    PcmSound out = sound;
    const std::size_t frameBytes = std::size_t(sound.bits / 8 * sound.channels);
    // For 16-bit stereo a frame is 4 bytes, so 10 bytes become 8.
    out.bytes.resize(sound.bytes.size() - sound.bytes.size() % frameBytes);
    if (sound.channels == 1 && isDictionaryRate(sound.rate)) return out;
    out.channels = 1;
    out.rate = dictionaryRateFor(sound.rate);
    out.bytes = encode(resample(monoSamples(sound), sound.rate, out.rate), sound.bits);
    return out;
}

}  // namespace nerq::speech
