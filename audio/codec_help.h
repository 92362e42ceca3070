#pragma once
// The help text shown when no working MP3 codec can decode a sound.
#include <string>

#include "audio/codec.h"

namespace nerq::audio {

// CP1252 text with CR line breaks; the path to the codec settings follows the
// operating-system code.
std::string CodecHelpText(const TCodec* codec);

}  // namespace nerq::audio
