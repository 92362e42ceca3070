#pragma once
// German numbers as dictionary keys: 21 is "1u>_20" (ein-und-zwanzig), 1001 "1-_1000>_1", the
// ordinal 3. "3i-_-ter". The keys are pieces of words the talking dictionary holds.
#include <cstdint>
#include <string>
#include <string_view>

namespace nerq::speech::reading {

namespace number_option {
inline constexpr std::uint16_t kZwo = 0x0001;         // 2 is "2o"
inline constexpr std::uint16_t kYear = 0x0002;        // 1100 to 1999 as hundreds: "19-_¶100-_4u>_80"
inline constexpr std::uint16_t kUnd = 0x0004;         // "und-" after the hundreds
inline constexpr std::uint16_t kNoEin = 0x0008;       // no "ein" before hundert and tausend
inline constexpr std::uint16_t kCompound = 0x0010;    // followed by "-" or a letter
inline constexpr std::uint16_t kEins = 0x0020;        // a final 1 is "eins"
inline constexpr std::uint16_t kEine = 0x0040;        // a final 1 is "eine"
inline constexpr std::uint16_t kOpen = 0x0080;        // more follows: no end marking
inline constexpr std::uint16_t kKeepCapitals = 0x0100;
inline constexpr std::uint16_t kOrdinalTe = 0x0200;
inline constexpr std::uint16_t kOrdinalTer = 0x0400;
inline constexpr std::uint16_t kOrdinalTes = 0x0800;
inline constexpr std::uint16_t kOrdinalTen = 0x1000;
inline constexpr std::uint16_t kOrdinalTens = 0x2000;
inline constexpr std::uint16_t kOrdinal = 0x3e00;     // any ordinal ending
}  // namespace number_option

// The most digits read; further digits of a longer number are passed over.
inline constexpr std::size_t kMaxNumberDigits = 66;

struct NumberKeys {
    std::string keys;     // empty when no digit stands at the start
    std::size_t end = 0;  // where the number ends in the text
    std::uint16_t options = 0;  // as they were used, with what the text added
};

// The number at `from` (blanks before it skipped): digits with "." as thousands separator.
NumberKeys numberKeys(std::string_view text, std::size_t from, std::uint16_t options);

}  // namespace nerq::speech::reading
