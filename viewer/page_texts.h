#pragma once
// What the window says about a page it cannot read as written (German, UTF-8), and the stress
// codes the page's Russian text carries inside the model.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::viewer {

// One-byte stress codes of the system's Russian text (before the marked vowel).
inline constexpr char kAcuteCode = '\x19';
inline constexpr char kGraveCode = '\x1A';
inline constexpr char kDotCode = '\x1C';

std::string pageTooBig(std::size_t bytes);
std::string extraBraces(std::size_t count);
std::string missingBraces(std::size_t count);
std::string groupsTooDeep(std::size_t depth);
std::string controlBytesText(std::size_t count);
// `where` names the part of the page ("Werkzeugleiste"); `rest` is page text (8-bit).
std::string unreadableMacro(std::string_view where, std::string_view rest);
std::string unknownEvent(std::string_view text);

}  // namespace nerq::viewer
