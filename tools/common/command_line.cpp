/*
 * Carries out the shared command-line conventions: answerHelpOrVersion answers the first help or
 * version word met before "--", and usageError writes the complaint and the usageHint line to
 * standard error, then returns the tool's own usage exit code.
 */
#include "tools/common/command_line.h"

#include <cstdio>

#include "common/env/version_data.h"

namespace nerq::tools {

std::optional<int> answerHelpOrVersion(const ToolInfo& tool, const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            std::fwrite(tool.usage.data(), 1, tool.usage.size(), stdout);
            // The exit code follows the flush, so a full or closed standard output ends the tool
            // with 1 rather than 0.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (arg == "--version") {
            std::printf("%s\n", versionLine(tool.name).c_str());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}

std::string versionLine(std::string_view name) {
    return std::string(name) + " " + std::string(env::kProjectVersion);
}

int usageError(const ToolInfo& tool, const std::string& what) {
    const std::string name(tool.name);
    std::fprintf(stderr, "%s: %s\n%s\n", name.c_str(), what.c_str(), usageHint(name).c_str());
    return tool.usageExit;
}

std::string usageHint(std::string_view name) { return "Hilfe: " + std::string(name) + " --help"; }

bool looksLikeOption(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

}  // namespace nerq::tools
