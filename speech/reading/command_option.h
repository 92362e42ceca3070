#pragma once
// The option bits of the text reading commands (":Z12;.s"): the same 16-bit set the speech
// string interpreter builds from the option characters.
#include <cstdint>

namespace nerq::speech::reading::command_option {

inline constexpr std::uint16_t kMoreFollows = 0x0020;
inline constexpr std::uint16_t kZwo = 0x0100;
inline constexpr std::uint16_t kOrdinal = 0x0200;
inline constexpr std::uint16_t kYear = 0x0400;
inline constexpr std::uint16_t kSpellingAlphabet = 0x8000;
inline constexpr std::uint16_t kForm = 0x7000;   // the grammatical form of an ordinal
inline constexpr std::uint16_t kFormTes = 0x2000;
inline constexpr std::uint16_t kFormTe = 0x3000;
inline constexpr std::uint16_t kFormTen = 0x4000;
inline constexpr std::uint16_t kFormTens = 0x5000;
inline constexpr std::uint16_t kFormS = 0x6000;  // "S": a cardinal's final 1 is "eins"

}  // namespace nerq::speech::reading::command_option
