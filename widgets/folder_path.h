#pragma once
// Folder paths of the folder chooser ("/" separated, as the file system gives them).
#include <optional>
#include <string>
#include <string_view>

namespace nerq::widgets {

// The path with exactly one "/" at the end.
std::string withTrailingSlash(std::string_view path);

// `path` when it is a folder; else the nearest folder above it that exists, found by dropping
// the last element again and again, at most up to "/". Empty when none exists (a relative
// path whose first element is gone).
std::string nearestExistingFolder(std::string_view path);

// The folder `name` inside `parent`, when `name` is one plain folder name: not empty, no "/",
// not "." or "..", so that the new folder can only land where the chooser shows.
std::optional<std::string> newFolderPath(std::string_view parent, std::string_view name);

}  // namespace nerq::widgets
