#pragma once
// Finding a page file the way a program names it: Windows separators and letter case that need
// not match the file system (the exercise player names its page in upper case).
#include <filesystem>
#include <optional>
#include <string>

namespace nerq::quorelhost {

// The existing file: the path as given, else each component matched without ASCII case.
std::optional<std::filesystem::path> findPageFile(const std::string& named);

}  // namespace nerq::quorelhost
