#pragma once
// The size limit of one section (and of one value of the sorted-sections reader) and the
// errors raised beyond it.
#include <cstddef>
#include <string>

namespace nerq::sections {

// Bytes of one section's text: header, CR and the body lines each ended by CR.
inline constexpr std::size_t kMaxSectionBytes = 32765;

// CR "sectBuffer overflow" directly followed by the file name.
[[noreturn]] void raiseSectionOverflow(const std::string& fileName);
// CR "sectBuffer overflow during addDefaults" directly followed by the file name.
[[noreturn]] void raiseDefaultsOverflow(const std::string& fileName);

}  // namespace nerq::sections
