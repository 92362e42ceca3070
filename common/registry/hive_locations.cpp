/*
 * Resolves the two hive paths from the environment. A non-empty NERQ_REGISTRY_DIR wins; otherwise
 * each hive goes to a nerq subfolder of its own XDG folder.
 */
#include "common/registry/hive_locations.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace nerq::registry {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty()) {
        // Used only when HOME is unset or empty; if the password database has no entry either,
        // home stays empty and paths become like "/.config/nerq/user.reg".
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) home = entry->pw_dir;
    }
    return home;
}

// An XDG variable counts only with an absolute path; otherwise its default below the home folder.
std::string xdgFolder(const char* variable, const char* defaultBelowHome) {
    const std::string value = environment(variable);
    // A relative value such as "cfg" is ignored in favour of the default below home.
    return value.starts_with('/') ? value : homeFolder() + defaultBelowHome;
}

}  // namespace

HiveLocations hiveLocationsInFolder(const std::string& folder) {
    return {folder + "/user.reg", folder + "/machine.reg"};
}

HiveLocations hiveLocationsFromEnvironment() {
    const std::string single = environment("NERQ_REGISTRY_DIR");
    // An empty variable counts as unset.
    if (!single.empty()) return hiveLocationsInFolder(single);
    return {xdgFolder("XDG_CONFIG_HOME", "/.config") + "/nerq/user.reg",
            xdgFolder("XDG_DATA_HOME", "/.local/share") + "/nerq/machine.reg"};
}

}  // namespace nerq::registry
