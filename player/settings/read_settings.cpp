/*
 * Builds the player's start settings. defaultProgParams derives the folders, wave path, ini file
 * and viewer path from a SettingsHost. readSettings then layers the ini file and the command line
 * over those defaults through mergeParamSet, finds the KEY file, and moves the work folder and the
 * process's current folder to it. Every access to the machine goes through the host, so tests can
 * substitute their own.
 */
#include "player/settings/read_settings.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "common/env/program_path.h"
#include "common/env/settings.h"
#include "common/env/windows_folders.h"
#include "player/settings/command_line.h"
#include "player/settings/ini_settings.h"
#include "player/settings/local_files.h"
#include "player/settings/param_set.h"

namespace nerq::player {
namespace {

std::string currentFolder() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    // If the current folder cannot be read, the result is "./".
    return error ? std::string("./") : env::withTrailingSlash(path.string());
}

// A program in a "bin" folder keeps its data in the "DAT" folder beside it (found in any case).
std::string standardDataDir(const std::string& startDir, const std::string& programDir) {
    std::string lower = programDir;
    // Only this search copy is lowered, and only ASCII letters. The cut below uses programDir
    // itself, so "/x/prog/BIN/" keeps "/x/prog/" exactly as written.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The slashes on both sides make "bin" match only as a whole folder name, so "/opt/robin/"
    // gives startDir.
    const size_t bin = lower.find("/bin/");
    if (bin == std::string::npos) return startDir;
    return env::withTrailingSlash(env::findCourseFile(programDir.substr(0, bin + 1), "DAT"));
}

bool hasExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // The dot must come at least two characters after the last slash: "lekt3" and "a.b/lekt3" have
    // no extension, and neither does a name that starts with a dot.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

// For a name without "/", rfind gives npos and npos + 1 wraps to 0, so the folder is empty and the
// name is the whole string.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string absolutePath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

void log(const SettingsHost& host, const TProgParams& params, std::vector<std::string> lines) {
    if (params.logging && host.log) host.log(lines);
}

// The KEY file named on the command line or in the ini file: completed with ".key", looked for
// as named and then in the work folder. Empty when it does not exist.
std::string findKeyFile(const SettingsHost& host, TProgParams& params) {
    std::string name = params.file;
    if (!hasExtension(name)) name += ".key";
    std::string found = existingFile(name);
    if (found.empty()) {
        log(host, params, {"Datei " + name + " nicht gefunden!"});
        // An absolute name is not retried; a relative one is tried again in the work folder.
        if (!name.starts_with('/')) found = existingFile(params.workDir + name);
        // file takes the work-folder form even when that try also fails, so a missing "lekt9" is
        // reported as <workDir>lekt9.key.
        params.file = name.starts_with('/') ? name : params.workDir + name;
    }
    return found;
}

}  // namespace

SettingsHost systemSettingsHost() {
    SettingsHost host;
    host.startDir = currentFolder();
    host.programDir = env::programDir();
    host.windowsDir = env::windowsDir();
    host.systemDir = env::systemDir();
    host.registeredViewerPath = [](const std::string& viewerFileName) {
        return env::readString("R\\" + viewerFileName, "");
    };
    host.hasWaveOutput = [] { return true; };
    host.changeDirectory = [](const std::string& dir) {
        std::error_code error;
        // A failure is swallowed by the error code, so the start goes on in the old folder.
        std::filesystem::current_path(dir, error);
    };
    host.showMessage = [](const std::string& text) { env::messageBox(text); };
    return host;
}

TProgParams defaultProgParams(const SettingsHost& host) {
    TProgParams params;
    params.windowsDir = host.windowsDir;
    params.systemDir = host.systemDir;
    params.startDir = host.startDir;
    params.programDir = host.programDir;
    params.standardDataDir = standardDataDir(host.startDir, host.programDir);
    params.workDir = params.standardDataDir;
    params.tempDir = params.standardDataDir;
    params.wavePath = wavePathWith("", host.programDir);
    params.iniFile = defaultIniFile(host.startDir, host.programDir);
    params.viewerPath = viewerPathFor(params.viewerFileName, host.registeredViewerPath);
    return params;
}

int readSettings(const std::vector<std::string>& args, TProgParams& params, const SettingsHost& host) {
    // Cleared first, so only this call's ini file or "/D" switch can turn logging on.
    params.logging = false;
    // The command line is read first because its "/I:" can name the ini file, but it is merged
    // last so that it wins.
    const ParamSet commandLine = readCommandLine(args, host);
    const std::string iniFile = commandLine.iniFile.empty() ? params.iniFile : commandLine.iniFile;
    const bool iniFound = isRegularFile(iniFile);
    // A named ini file that is not a regular file leaves iniFile empty and is not read.
    params.iniFile = iniFound ? iniFile : std::string();
    if (iniFound) mergeParamSet(params, readIniSettings(iniFile, params.programDir), host.registeredViewerPath);
    mergeParamSet(params, commandLine, host.registeredViewerPath);

    log(host, params, {"gefundener Dateiparameter: " + params.file});
    int result = 0;
    if (params.file.empty()) {
        result = kKeyFileMissingError;
    } else if (const std::string keyFile = findKeyFile(host, params); keyFile.empty()) {
        result = kKeyFileOpenError;
    } else {
        const std::string path = absolutePath(keyFile);
        // An ini file is searched upward from the KEY file's folder only when none was found so
        // far. The command line is merged again afterward so it still overrides that ini file.
        if (!iniFound) {
            const std::string nearIni = findIniUpwards(folderOf(path));
            if (!nearIni.empty()) {
                params.iniFile = nearIni;
                mergeParamSet(params, readIniSettings(nearIni, params.programDir), host.registeredViewerPath);
                mergeParamSet(params, commandLine, host.registeredViewerPath);
            }
        }
        // The KEY file's folder replaces any "/V:" work folder, and file keeps only the bare name.
        params.workDir = folderOf(path);
        params.file = nameOf(path);
        if (host.changeDirectory) host.changeDirectory(params.workDir);
    }
    // Mode 9 always starts at problem 0, whatever "/F:" gave.
    if (params.mode == 9) params.startProblem = 0;
    log(host, params, settingsLogLines(params));
    return result;
}

}  // namespace nerq::player
