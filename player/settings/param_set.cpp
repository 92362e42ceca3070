/*
 * Merges one source's ParamSet into a TProgParams field by field: a field the set gives replaces
 * the current value, and an absent one leaves it alone. Merging the ini file first and the command
 * line second therefore lets the later source win. The viewer file name and path are handled
 * together, so a path named in the same set beats the path looked up for the name.
 */
#include "player/settings/param_set.h"

namespace nerq::player {
namespace {

void takeText(std::string& target, const std::string& value) {
    // An empty value means the source did not give this field, so the earlier value stays.
    if (!value.empty()) target = value;
}

}  // namespace

std::string viewerPathFor(const std::string& viewerFileName,
                          const std::function<std::string(const std::string&)>& registeredViewerPath) {
    std::string path = registeredViewerPath ? registeredViewerPath(viewerFileName) : std::string();
    return path.empty() ? viewerFileName : path;
}

void mergeParamSet(TProgParams& params, const ParamSet& set,
                   const std::function<std::string(const std::string&)>& registeredViewerPath) {
    takeText(params.project, set.project);
    takeText(params.file, set.file);
    takeText(params.mailAddress, set.mailAddress);
    takeText(params.workDir, set.workDir);
    takeText(params.tempDir, set.tempDir);
    takeText(params.saveDir, set.saveDir);
    takeText(params.wavePath, set.wavePath);
    takeText(params.iniFile, set.iniFile);
    if (!set.viewerFileName.empty()) {
        params.viewerFileName = set.viewerFileName;
        params.viewerPath = viewerPathFor(set.viewerFileName, registeredViewerPath);
    }
    // This runs after the lookup above, so a path the set names outright replaces the looked-up
    // one.
    takeText(params.viewerPath, set.viewerPath);
    if (set.startProblem != 0) params.startProblem = set.startProblem;
    if (set.part != 0) params.part = set.part;
    if (set.mode) params.mode = *set.mode;
    if (set.sound) params.sound = *set.sound;
    if (set.timeFactor != 100) params.timeFactor = set.timeFactor;
    // Logging can only be switched on here: once an earlier source turned it on, a later one
    // cannot turn it off.
    params.logging = params.logging || set.logging;
    takeText(params.mail.host, set.mail.host);
    if (set.mail.port != 0) params.mail.port = set.mail.port;
    takeText(params.mail.sender, set.mail.sender);
    takeText(params.mail.user, set.mail.user);
    takeText(params.mail.passwordFile, set.mail.passwordFile);
}

}  // namespace nerq::player
