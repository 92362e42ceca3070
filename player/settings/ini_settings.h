#pragma once
// The exercise player's ini file ("Testara.ini") read into a set of its own (see param_set.h).
// Section and key names are compared without case.
#include <string>

#include "player/settings/param_set.h"

namespace nerq::player {

// Reads `iniFile`; `programDir` completes the wave path. A file that cannot be read gives an
// empty set.
ParamSet readIniSettings(const std::string& iniFile, const std::string& programDir);

// The wave path built from the ini's value: the value (with a final "/") followed by the
// program folder and its "wav" folder, ";"-separated, without a leading ";".
std::string wavePathWith(const std::string& value, const std::string& programDir);

// "Testara.ini" in `dir` or the nearest folder above it, empty when there is none.
std::string findIniUpwards(const std::string& dir);

// The ini file a start uses by default: "TESTARA.INI" in the start folder, else in the program
// folder; empty when neither has one.
std::string defaultIniFile(const std::string& startDir, const std::string& programDir);

}  // namespace nerq::player
