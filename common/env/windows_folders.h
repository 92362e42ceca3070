#pragma once
// The two system folders the programs log and search: on Linux the Windows folder is the folder
// that holds the machine's settings hive (as the Windows folder held the system's registry and
// ini files), and the system folder is the folder of the system's programs. Both end in "/".
#include <string>

namespace nerq::env {

// The folder of the machine hive: $NERQ_REGISTRY_DIR, else $XDG_DATA_HOME/nerq/ (default
// ~/.local/share/nerq/).
std::string windowsDir();
// "/usr/bin/".
std::string systemDir();

}  // namespace nerq::env
