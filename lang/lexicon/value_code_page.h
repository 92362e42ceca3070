#pragma once
// The dictionary's files hold two code pages side by side: headwords and most values are
// Russian (CP1251), the values of a few keys are German or Latin text (CP1252).
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::lexicon {

// The code page of the value of `key` (a key as written before "=", in any case).
text::CodePage valueCodePage(std::string_view key);

}  // namespace nerq::lexicon
