#pragma once
// Russian words are written in UTF-8 in the sources; the dictionary works on CP1251 bytes.
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::dictionary {

inline std::string ru(std::string_view utf8) { return text::fromUtf8(utf8, text::CodePage::Cyrillic1251); }

}  // namespace nerq::dictionary
