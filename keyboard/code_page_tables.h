#pragma once
// The upper halves of the two code pages the special-character table shows beside the course's
// own two: Central European (1250) and the DOS code page (437). Below 0x80 both are ASCII.
#include <array>

namespace nerq::keyboard {

const std::array<char32_t, 128>& centralEuropean1250High();
const std::array<char32_t, 128>& dos437High();

}  // namespace nerq::keyboard
