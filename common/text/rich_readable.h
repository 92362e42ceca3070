#pragma once
// Viewer rich text as readable UTF-8 for a terminal: links as their headwords, notes in square
// brackets after the text they explain, tables in aligned columns, line and paragraph ends
// kept, everything else of the markup dropped.
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::text {

std::string richToReadableText(std::string_view rich, CodePage start);

// Characters a terminal shows one column wide each: combining marks take none.
std::size_t displayWidth(std::string_view utf8);

}  // namespace nerq::text
