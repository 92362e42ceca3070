#pragma once
// Course text for the terminal: exercise pages and messages are viewer rich text whose bytes
// are CP1252 or, inside "\cchs204", CP1251. The result is plain UTF-8 with stress as a combining
// mark after the vowel.
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::keytool {

// `page` is the code page outside any "\cchs" word. Braces and control words go; "\acu",
// "\gra", "\dot" become U+0301, U+0300, U+0307 after the next letter; "\\", "\{", "\}" are the
// characters, "\~" a blank; line ends are dropped, as the viewer drops them.
std::string courseTextToUtf8(std::string_view rich, text::CodePage page);

}  // namespace nerq::keytool
