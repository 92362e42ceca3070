#pragma once
// The root keys and their names in .reg files.
#include <optional>
#include <string_view>

namespace nerq::registry {

// ClassesRoot is the key "Software\Classes" of LocalMachine.
enum class Root { CurrentUser, LocalMachine, ClassesRoot };

// "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT".
std::string_view rootName(Root root);
// The full names and HKCU, HKLM, HKCR, in any case.
std::optional<Root> parseRootName(std::string_view name);

}  // namespace nerq::registry
