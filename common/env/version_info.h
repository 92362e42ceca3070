#pragma once
// The version strings of the system's own programs, as the About boxes show them.
#include <string>
#include <vector>

namespace nerq::env {

// Appends "name=value" (CP1252) for the ten standard version names in their usual order, when
// `file` is one of the system's deliverables. The file is recognised by its base name before the
// first dot, ignoring case, so "/usr/bin/vokara", "VOKARA.EXE" and "liblingtor.so.0" are found;
// any other file adds nothing.
void fileVersionStrings(const std::string& file, std::vector<std::string>& list);

}  // namespace nerq::env
