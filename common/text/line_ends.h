#pragma once
// Messages and texts break lines with CR (message boxes) or CR LF (files); terminals want LF.
#include <string>
#include <string_view>

namespace nerq::text {

// CR LF and a lone CR become LF.
std::string unixLineEnds(std::string_view text);

}  // namespace nerq::text
