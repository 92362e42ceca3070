/*
 * Derives the Windows folder from the machine hive's path by keeping everything up to and
 * including its last slash; the system folder is a fixed string.
 */
#include "common/env/windows_folders.h"

#include "common/registry/hive_locations.h"

namespace nerq::env {

std::string windowsDir() {
    const std::string machineFile = registry::hiveLocationsFromEnvironment().machineFile;
    return machineFile.substr(0, machineFile.rfind('/') + 1);
}

std::string systemDir() { return "/usr/bin/"; }

}  // namespace nerq::env
