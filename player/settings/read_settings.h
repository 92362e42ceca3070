#pragma once
// Reading the exercise player's settings at start: defaults, then the ini file, then the command
// line, each overriding what came before; the KEY file is found and the settings are logged.
//
// Command line: a parameter "/" + letter, alone or followed by ":" and a value ("/D", "/F:-7",
// case ignored), is a switch; any other parameter is the KEY file name (the last one wins), so an
// absolute Linux path is a file name. Unknown letters are ignored.
#include <functional>
#include <string>
#include <vector>

#include "player/settings/prog_params.h"

namespace nerq::player {

// What the settings need from the machine. systemSettingsHost() fills it from the running
// system; tests fill their own.
struct SettingsHost {
    std::string startDir;    // current folder at start, with "/"
    std::string programDir;  // folder of the program file, with "/"
    std::string windowsDir;
    std::string systemDir;
    // The viewer's full path registered for its file name, empty when none is registered.
    std::function<std::string(const std::string& viewerFileName)> registeredViewerPath;
    // Whether sound can be played at all ("/S:1" falls back to 0 without it).
    std::function<bool()> hasWaveOutput;
    // Makes a folder the process's current folder ("/V:" and the KEY file's folder).
    std::function<void(const std::string& dir)> changeDirectory;
    // Shows a message box with a CP1252 text (the command line's complaints).
    std::function<void(const std::string& text)> showMessage;
    // Writes one log entry (its first line timed, the others under it); called only with
    // logging on, so the first call may open the log.
    std::function<void(const std::vector<std::string>& lines)> log;
};

// The running system: current and program folder, Windows and system folders, the viewer
// path from HKEY_LOCAL_MACHINE, chdir, and a message box through common/env's message sink.
// `log` is left empty for the caller.
SettingsHost systemSettingsHost();

// The KEY reader's numbers used at start: the named file does not exist, or none was named.
inline constexpr int kKeyFileOpenError = 1;
inline constexpr int kKeyFileMissingError = 45;

// Fills `params` (which should hold the defaults, see defaultProgParams) from the ini file and
// the command line `args` (without the program name). Returns 0, kKeyFileOpenError or
// kKeyFileMissingError.
int readSettings(const std::vector<std::string>& args, TProgParams& params, const SettingsHost& host);

// The defaults of a fresh start on this host: folders, standard data folder, wave path, viewer
// path and the default ini file when it exists.
TProgParams defaultProgParams(const SettingsHost& host);

// The settings as the log shows them, one line per setting.
std::vector<std::string> settingsLogLines(const TProgParams& params);

}  // namespace nerq::player
