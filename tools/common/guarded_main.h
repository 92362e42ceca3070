#pragma once
// The outermost frame of every tool's main: whatever escapes the tool (an error of our own, a
// standard library failure, anything else) is reported as "<tool>: <message>" and ends the
// tool with `failureExit`, never with a signal.
#include <functional>
#include <string_view>

namespace nerq::tools {

int runGuarded(std::string_view tool, int failureExit, const std::function<int()>& body) noexcept;

}  // namespace nerq::tools
