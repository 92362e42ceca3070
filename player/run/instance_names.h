#pragma once
// The names one running exercise player goes by: its tag (from its window handle), the
// conversation the pages answer to, and its page file.
#include <cstdint>
#include <string>

namespace nerq::player {

// The handle modulo 65535 (not 65536) as four upper-case hexadecimal digits.
std::string instanceTag(std::uint64_t windowHandle);

// "Key" + tag + "DDE".
std::string conversationTopic(const std::string& tag);

// The temporary folder (ending with "/") + "$GRK" + tag + ".rrt".
std::string pageFilePath(const std::string& tempDir, const std::string& tag);

}  // namespace nerq::player
