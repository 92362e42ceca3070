#pragma once
// Test helper: Cyrillic text is written in UTF-8 in the test sources; cp() gives its CP1251 bytes.
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::text::testing {

inline std::string cp(std::string_view utf8) { return fromUtf8(utf8, CodePage::Cyrillic1251); }

// CP1251 bytes back to UTF-8, for readable failure messages.
inline std::string u8(std::string_view cp1251) { return toUtf8(cp1251, CodePage::Cyrillic1251); }

}  // namespace nerq::text::testing
