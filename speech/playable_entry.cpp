/*
 * Decides whether an entry can be played as recorded. unplayableReason checks for no sound, then
 * sends MP3 format bytes to the decoder check, and for PCM checks stereo and then the sample rate.
 * It returns the first reason found, or an empty string.
 */
#include "speech/playable_entry.h"

#include <algorithm>

#include "audio/wave_formats.h"
#include "common/text/nerq_error.h"

namespace nerq::speech {

namespace {

// Format bytes from this value up are treated as MP3.
constexpr std::uint8_t kFirstMp3Format = 32;

std::string mp3Reason(const audio::TAudioSeg& entry) {
    const std::int32_t bitRate = audio::bitRateFromFormat(entry.format, 0);
    try {
        // Only whether this call raises NerqError matters; its result is not used.
        audio::getMP3FormatEx(entry.sampleRate, bitRate, entry.stereo());
        return {};
    } catch (const NerqError&) {
        return "MP3 mit " + std::to_string(entry.sampleRate) + " Hz, " + (entry.stereo() ? "Stereo" : "Mono") +
               ", Format-Byte " + std::to_string(entry.format) +
               ": diese Kombination kann der Decoder nicht abspielen";
    }
}

}  // namespace

bool isDictionaryRate(std::uint32_t rate) {
    return std::find(kDictionaryRates.begin(), kDictionaryRates.end(), rate) != kDictionaryRates.end();
}

std::string unplayableReason(const audio::TAudioSeg& entry) {
    if (entry.stop <= entry.start) return "kein Sound (0 Bytes)";
    // The MP3 check comes before the PCM checks, so an MP3 entry is never judged by the stereo or
    // rate rules.
    if (entry.format >= kFirstMp3Format) return mp3Reason(entry);
    if (entry.stereo()) return "PCM in Stereo (Einträge sind mono)";
    if (!isDictionaryRate(entry.sampleRate))
        return "PCM mit " + std::to_string(entry.sampleRate) + " Hz (möglich: 11025, 22050, 44100 Hz)";
    return {};
}

}  // namespace nerq::speech
