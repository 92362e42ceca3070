#pragma once
// The conventions every command-line tool of the system keeps: "--help" and "-h" print the
// usage on standard output and end with 0, "--version" prints the version, and a wrong call
// says what was wrong and where the help is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::tools {

struct ToolInfo {
    std::string_view name;   // as the program is called, "nerq-play"
    std::string_view usage;  // the help text, UTF-8, ending with a line end
    int usageExit;           // exit code of a wrong call
};

// When a word before "--" asks for the help or the version: prints it and gives the exit code.
std::optional<int> answerHelpOrVersion(const ToolInfo& tool, const std::vector<std::string>& args);

// "<name> <version>" for --version.
std::string versionLine(std::string_view name);

// Prints "<name>: <what>" and usageHint on standard error; gives tool.usageExit.
int usageError(const ToolInfo& tool, const std::string& what);

// "Hilfe: <name> --help", the line after every usage error.
std::string usageHint(std::string_view name);

// A word that looks like an option ("-x", "--xyz"), as opposed to a text or "-" alone.
bool looksLikeOption(std::string_view word);

}  // namespace nerq::tools
