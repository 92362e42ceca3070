#pragma once
// Whether the engine can play an entry as it stands and as it sounds: the same rules for the
// builder, which refuses or converts what breaks them, and for the check of existing
// dictionaries.
#include <array>
#include <cstdint>
#include <string>

#include "audio/audio_seg.h"

namespace nerq::speech {

// The sample rates of a dictionary's PCM sound. Sound of one rate can be strung together into
// one WAV file; other rates would play too fast or too slow there.
inline constexpr std::array<std::uint32_t, 3> kDictionaryRates = {11025, 22050, 44100};

bool isDictionaryRate(std::uint32_t rate);

// Empty when the entry plays as recorded, else why not (German, UTF-8): no sound at all, PCM
// that is stereo or at another rate, an MP3 whose rate, channels and Format byte the decoder
// is not set up for.
std::string unplayableReason(const audio::TAudioSeg& entry);

}  // namespace nerq::speech
