#pragma once
// The exercise player's command line read into a set of its own (see param_set.h).
#include <string>
#include <vector>

#include "player/settings/param_set.h"
#include "player/settings/read_settings.h"

namespace nerq::player {

// A "/" followed by one letter, alone or with ":" and a value; any other parameter is a file.
bool isSwitch(const std::string& arg);

// Reads the switches and the KEY file name (the last one wins). A bad value is shown through
// host.showMessage and leaves the value absent; "/V:" makes its folder the current one.
ParamSet readCommandLine(const std::vector<std::string>& args, const SettingsHost& host);

}  // namespace nerq::player
