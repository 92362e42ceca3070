#pragma once
// Key paths as the callers write them ("\Software\Nerq\Quorel.exe\"): backslash-separated,
// leading, trailing and doubled separators tolerated. Names compare without ASCII case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::registry {

using KeyPath = std::vector<std::string>;

// The limits of the Windows registry; a deeper or longer path is refused rather than stored.
constexpr size_t kMaxKeyDepth = 512;
constexpr size_t kMaxKeyNameLength = 255;

// The non-empty elements of `path`, or nothing when the path breaks the limits.
std::optional<KeyPath> splitKeyPath(std::string_view path);
// Depth and name length within the limits, no empty name and no backslash inside a name (a
// name decoded from a file could hold one).
bool withinLimits(const KeyPath& path);

// ASCII lower case: the identity of a key or value name.
std::string foldCase(std::string_view name);

}  // namespace nerq::registry
