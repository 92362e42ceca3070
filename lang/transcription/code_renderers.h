#pragma once
// Renderings of the phonetic code string. They read the code string only, so a stored code
// string can be rendered again later.
#include <string>
#include <string_view>

namespace nerq::transcription {

// IPA text for the viewer's phonetic font (rich-text font 3): stress as "\acu " / "\dot " before
// the vowel symbol in plain form; in rich form inside "{\cs470 ...}" groups.
std::string toIpa(std::string_view code, bool plain);

enum class SchoolMode { Rich = 0, Plain = 1 };
// Cyrillic school transcription for the Cyrillic font (font 15, character set 204).
std::string toSchool(std::string_view code, SchoolMode mode, bool tab);

// Every 0x91 becomes "'", every 0xA4 is removed.
std::string clean(std::string_view code);

// Highlight markers (0x40 + digit) as background-colour control words, or removed.
std::string colourMarkers(std::string_view code, bool colours);

// Drops every reading (separated by " / ") equal to an earlier one; a leading "[" and a
// trailing "]" are kept around the result.
std::string removeDuplicateReadings(std::string text);

}  // namespace nerq::transcription
