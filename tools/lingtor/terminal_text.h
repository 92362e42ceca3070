#pragma once
// The library's answers laid out for a terminal.
#include <string>
#include <string_view>

namespace nerq::lingtor {

// Viewer rich text as plain lines: "\line", "\par" and a backslash before a line end break the
// line, "\tab" is a TAB, "\~" a blank; hidden groups (pop-up texts marked "\v") and every other
// control word except the stress marks are dropped, as are the CR LF pairs, which the viewer ignores in rich text.
std::string richToTerminal(std::string_view rich);

}  // namespace nerq::lingtor
