#pragma once
// The phonetic transcription of an entry (PT): its stored pronunciation spelling (a leading
// "!" dropped, "?" marking an uncertain one), else its headword, transcribed with the course's
// rules and shown in IPA (phonetic font) between "[" and "]"; variants joined by "+" are shown one after the
// other. Options: "G" each variant on its own line with "oder"; "?" an uncertain transcription
// gets the mark "\c"PTvage"" (and an entry without pronounceable form answers "\true ").
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

std::string renderTranscription(const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
