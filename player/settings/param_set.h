#pragma once
// One source's settings (the ini file or the command line) before they are merged: a value
// that source did not give is marked as absent - an empty string, a start problem or part of 0,
// a time factor of 100, no mode or sound, a port of 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/settings/prog_params.h"

namespace nerq::player {

struct ParamSet {
    std::string project;
    std::string file;
    std::string mailAddress;
    std::string workDir;
    std::string tempDir;
    std::string saveDir;
    std::string wavePath;
    std::string iniFile;
    std::string viewerFileName;
    std::string viewerPath;
    std::int32_t startProblem = 0;
    std::int32_t part = 0;
    std::optional<std::uint8_t> mode;
    std::optional<std::uint8_t> sound;
    std::uint8_t timeFactor = 100;
    bool logging = false;
    MailServer mail{"", 0, "", "", ""};
};

// Puts the values `set` gives over `params`. A new viewer file name looks its path up again
// through `registeredViewerPath` unless the same set names the path.
void mergeParamSet(TProgParams& params, const ParamSet& set,
                   const std::function<std::string(const std::string&)>& registeredViewerPath);

// The viewer path for a file name: the registered one, else the name itself.
std::string viewerPathFor(const std::string& viewerFileName,
                          const std::function<std::string(const std::string&)>& registeredViewerPath);

}  // namespace nerq::player
