#pragma once
// Keys rewritten back to front, so that a sort orders words by their endings.
#include <string>
#include <string_view>

namespace nerq::text {

// Reverses each part of the key (parts end at 0x03 or CR; the key ends at NUL). A control word
// with its blank moves as one piece, and a trailing parenthesised part stays at the end.
std::string reverseKey(std::string_view key);

}  // namespace nerq::text
