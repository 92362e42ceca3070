#pragma once
// TProgParams: where the exercise player finds everything and how it behaves, worked out before
// any window opens from built-in defaults, the ini file and the command line (rising priority).
//
// Folders are local paths ending in "/". Texts that reach the learner's pages (project, names)
// stay CP1252 bytes; paths are bytes as the file system gives them.
#include <cstdint>
#include <string>

#include "player/mail/mail_server.h"

namespace nerq::player {

struct TProgParams {
    std::string project = "Vosk_Tal";  // the viewer's project name
    std::string file;                   // the KEY file; after the start its name without folder
    std::string mailAddress;            // recipient of the results of a test; empty: no mail
    std::string windowsDir;             // see common/env/windows_folders.h, with "/"
    std::string systemDir;
    std::string startDir;         // current folder at start
    std::string programDir;       // folder of the program file (its case kept: a Linux path)
    std::string workDir;          // where KEY files are looked for; default: standardDataDir
    std::string tempDir;          // where the page files are written; default: standardDataDir
    std::string standardDataDir;  // "<before bin/>DAT/" for a program in a "bin" folder, else startDir
    std::string saveDir;          // where handed-in tests are saved; empty: tempDir
    std::string wavePath;         // ";"-separated folders searched for the feedback sounds
    std::string iniFile;          // the ini file read, empty when none was found
    std::string viewerFileName = "Quorel_.exe";
    std::string viewerPath;       // looked up in the registry for viewerFileName, else the name itself
    std::int32_t startProblem = 1;  // negative: only this problem
    std::int32_t part = 0;          // negative: only this part, then end
    std::uint8_t mode = 0;          // 0..9, see mode_names.h
    std::uint8_t timeFactor = 100;  // percent
    std::uint8_t sound = 1;         // 1 on, 0 off
    bool logging = false;           // "/D"
    MailServer mail;  // ini section "Mail"

    bool operator==(const TProgParams&) const = default;
};

}  // namespace nerq::player
