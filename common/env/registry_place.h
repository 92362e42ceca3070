#pragma once
// Registry places: the compact notation in which the code names a key. "X\path" picks a root
// and a base key by its letter X (any case) and appends "\path"; a place without that form is
// relative to the running program's own key under HKEY_CURRENT_USER "\Software\".
#include <string>
#include <string_view>

#include "common/registry/root_name.h"

namespace nerq::env {

struct RegistryPlace {
    registry::Root root = registry::Root::CurrentUser;
    std::string key;  // with a leading backslash, as the base keys are written
    bool operator==(const RegistryPlace&) const = default;
};

// The place where the viewer registers the course folder (its default value), as the tools
// name it to users.
inline constexpr std::string_view kCourseFolderPlace = "R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir";

// `project` completes the places A and P ("...\Quorel.Exe\Projects\" + project).
RegistryPlace resolvePlace(std::string_view place, std::string_view project);

// The program key, e.g. "Nerq\Vokara.exe\"; the library keeps the empty key.
void setProgramKey(std::string key);
const std::string& programKey();

// "Nerq\" + the file name in Western lower case with its first letter upper-cased + "\":
// "VOKARA.EXE" gives "Nerq\Vokara.exe\".
std::string programKeyForFile(std::string_view fileName);

}  // namespace nerq::env
