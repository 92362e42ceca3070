#pragma once
// Where the two hive files live: the user's hive among the configuration files, the machine
// hive among the data files; NERQ_REGISTRY_DIR puts both in one folder (tests, demos).
#include <string>

namespace nerq::registry {

struct HiveLocations {
    std::string userFile;     // HKEY_CURRENT_USER
    std::string machineFile;  // HKEY_LOCAL_MACHINE and with it HKEY_CLASSES_ROOT
    bool operator==(const HiveLocations&) const = default;
};

HiveLocations hiveLocationsInFolder(const std::string& folder);
// From NERQ_REGISTRY_DIR, else $XDG_CONFIG_HOME/nerq/user.reg (default ~/.config) and
// $XDG_DATA_HOME/nerq/machine.reg (default ~/.local/share).
HiveLocations hiveLocationsFromEnvironment();

}  // namespace nerq::registry
