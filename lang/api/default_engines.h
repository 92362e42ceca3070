#pragma once
// The engines the shipped library uses: the course's transcription rules and names files.
#include "lang/engines/language_engines.h"

namespace nerq::api {

TranscriptionFactory defaultTranscriptionFactory();
NameFactory defaultNameFactory();

}  // namespace nerq::api
