#pragma once
// Text pasted into an input box: Unicode from the clipboard turned into the 8-bit form with
// stress marks as control words.
#include <string>
#include <string_view>

namespace nerq::widgets {

// `utf8` as CP1251 bytes: combining grave, acute and dot marks become "\gra ", "\acu " and
// "\dot " before the character they follow; U+0000–U+00FF are taken as bytes; the Russian
// and Ukrainian letters of U+0400–U+04FF and U+2019 become their CP1251 codes; any other
// character becomes its Western code-page byte, "?" when it has none.
std::string clipboardText(std::string_view utf8);

}  // namespace nerq::widgets
