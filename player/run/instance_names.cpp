/*
 * Builds one player's tag, conversation topic and page file path from its window handle.
 */
#include "player/run/instance_names.h"

#include <cstdio>

namespace nerq::player {

std::string instanceTag(std::uint64_t windowHandle) {
    char digits[8];
    // The remainder is at most 65534, so "%04X" always fits the buffer; a handle of 65535 gives
    // "0000".
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(windowHandle % 65535u));
    return digits;
}

std::string conversationTopic(const std::string& tag) { return "Key" + tag + "DDE"; }

std::string pageFilePath(const std::string& tempDir, const std::string& tag) {
    std::string path = tempDir;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + "$GRK" + tag + ".rrt";
}

}  // namespace nerq::player
