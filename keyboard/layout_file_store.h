#pragma once
// Reading and writing the whole layout file for the layout tool, which, unlike the typing
// controls, has to tell the learner why a file cannot be used.
#include <optional>
#include <string>
#include <variant>

#include "keyboard/layout_tables.h"

namespace nerq::keyboard {

// The tables of the file at `path`, or the German message (CP1252, ending with the path) why
// it cannot be read: missing, unreadable, or not of the layout file's size.
std::variant<LayoutTables, std::string> loadLayoutFile(const std::string& path);

// Replaces the file at `path` by `tables` through a temporary file renamed over it: a reader
// at that moment sees the old file or the new one, never part of either. Nothing, or the
// German message (CP1252) when the file could not be replaced; the old file is then intact.
std::optional<std::string> saveLayoutFile(const std::string& path, const LayoutTables& tables);

}  // namespace nerq::keyboard
