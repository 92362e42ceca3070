#pragma once
// Characters read one by one as dictionary keys: "A3" is "a-_3", "0341 97" the digits with a
// pause at the blank.
#include <cstdint>
#include <string>
#include <string_view>

namespace nerq::speech::reading {

namespace character_option {
inline constexpr std::uint16_t kMoreFollows = 0x0020;  // the last key stays joined
inline constexpr std::uint16_t kZwo = 0x0100;          // 2 is "2o"
}  // namespace character_option

// The key string of the characters of `text`.
std::string characterKeys(std::string_view text, std::uint16_t options);

}  // namespace nerq::speech::reading
