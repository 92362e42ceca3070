#pragma once
// The ten modes of the exercise player by number, with their names as the pages show them (the
// blanks at both ends belong to the names).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::player {

inline constexpr int kModeCount = 10;

// CP1252 bytes, e.g. " unterstütztes Lernen " for mode 0.
const std::string& modeName(int mode);

// The mode whose name equals `name` without regard to case, after a blank has been added at
// each end where missing ("trainierendes Üben" finds mode 4).
std::optional<int> modeByName(std::string_view name);

}  // namespace nerq::player
