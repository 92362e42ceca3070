#pragma once
// Files and folders the settings name, found as course files are: the exact name first, then
// the entry whose name differs only in the case of its letters.
#include <string>

namespace nerq::player {

bool isRegularFile(const std::string& path);
bool isFolder(const std::string& path);
// The existing regular file `path` names, exactly or ignoring case; empty when there is none.
std::string existingFile(const std::string& path);

}  // namespace nerq::player
