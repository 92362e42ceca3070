#pragma once
// The running program's own file and folder, taken from the kernel once at first use.
#include <string>

namespace nerq::env {

// Absolute path of the executable ("/usr/bin/vokara").
const std::string& programFile();
// Its folder with a trailing "/".
const std::string& programDir();

}  // namespace nerq::env
