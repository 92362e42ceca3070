/*
 * Reads the player's ini file into a ParamSet and finds the ini a start should use.
 * readIniSettings opens the file, and readIni copies the folder, viewer, mail and control values,
 * turning Windows paths into local ones. Any exception while reading yields an empty set. The two
 * search functions try fixed names in fixed folders through existingFile, which also accepts names
 * that differ only in case.
 */
#include "player/settings/ini_settings.h"

#include <exception>
#include <limits>

#include "common/env/course_file.h"
#include "common/env/decimal_text.h"
#include "common/sections/ini.h"
#include "player/settings/local_files.h"
#include "player/settings/mode_names.h"

namespace nerq::player {
namespace {

std::string folderValue(sections::TIni& ini, std::string_view key) {
    return env::withTrailingSlash(env::windowsPathToLocal(ini.readString("Directories", key, "")));
}

void readMail(sections::TIni& ini, MailServer& mail) {
    mail.host = ini.readString("Mail", "Host", "");
    const auto port = env::parseDecimal(ini.readString("Mail", "Port", ""));
    // A port that is not a number or lies outside 1..65535 leaves mail.port as it was.
    if (port && *port > 0 && *port <= std::numeric_limits<std::uint16_t>::max()) mail.port = static_cast<int>(*port);
    mail.sender = ini.readString("Mail", "Sender", "");
    mail.user = ini.readString("Mail", "User", "");
    mail.passwordFile = env::windowsPathToLocal(ini.readString("Mail", "PasswordFile", ""));
}

ParamSet readIni(sections::TIni& ini, const std::string& programDir) {
    ParamSet set;
    set.workDir = folderValue(ini, "KeyWorkDir");
    set.tempDir = folderValue(ini, "KeyTempDir");
    set.saveDir = folderValue(ini, "KeySaveDir");
    const std::string wave = ini.readString("Directories", "KeyWavePath", "");
    if (!wave.empty()) set.wavePath = wavePathWith(wave, programDir);
    set.project = ini.readString("Quorel", "Project", "");
    set.viewerFileName = ini.readString("Quorel", "QuorelExeName", "");
    set.viewerPath = env::windowsPathToLocal(ini.readString("Quorel", "QuorelPath", ""));
    set.mailAddress = ini.readString("Misc", "TestToMail", "");
    // The default name finds mode 1 because names compare without case; an unknown name leaves the
    // mode as the set had it.
    if (const auto mode = modeByName(ini.readString("Controls", "Modus", "LERNEN ohne Hilfe")))
        set.mode = static_cast<std::uint8_t>(*mode);
    // Only "0" or "1" is taken; anything else leaves sound as it was.
    const std::string sound = ini.readString("Controls", "Sound", "1");
    if (sound == "0" || sound == "1") set.sound = static_cast<std::uint8_t>(sound[0] - '0');
    readMail(ini, set.mail);
    return set;
}

}  // namespace

std::string wavePathWith(const std::string& value, const std::string& programDir) {
    // programDir is joined without a separator, so it must end in a slash: a value converting to
    // "/snd" with programDir "/prog/" gives "/snd/;/prog/;/prog/wav".
    std::string path = env::withTrailingSlash(env::windowsPathToLocal(value)) + ";" + programDir + ";" + programDir + "wav";
    if (path.starts_with(';')) path.erase(0, 1);
    return path;
}

ParamSet readIniSettings(const std::string& iniFile, const std::string& programDir) {
    try {
        sections::TIni ini(iniFile);
        return readIni(ini, programDir);
    } catch (const std::exception&) {
        return {};  // an unreadable ini counts as a missing one
    }
}

// Each step drops the last folder, so "/a/b/" is tried, then "/a/", then "/". A relative "a/"
// becomes empty after one step, and the search ends there.
std::string findIniUpwards(const std::string& dir) {
    std::string folder = env::withTrailingSlash(dir);
    while (!folder.empty()) {
        const std::string found = existingFile(folder + "Testara.ini");
        if (!found.empty()) return found;
        if (folder == "/") break;
        folder.pop_back();
        folder.erase(folder.rfind('/') + 1);
    }
    return {};
}

std::string defaultIniFile(const std::string& startDir, const std::string& programDir) {
    for (const std::string& dir : {startDir, programDir}) {
        if (dir.empty()) continue;
        const std::string found = existingFile(env::withTrailingSlash(dir) + "TESTARA.INI");
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace nerq::player
