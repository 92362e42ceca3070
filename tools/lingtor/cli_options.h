#pragma once
// The command line of `lingtor`: a subcommand, its options and the texts to work on.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nerq::lingtor {

struct CommandLine {
    std::string command;
    std::map<std::string, std::string> options;  // "--kind 3" -> {"kind","3"}; flags map to ""
    std::vector<std::string> texts;              // empty: read lines from standard input

    bool has(const std::string& option) const { return options.count(option) != 0; }
    std::string option(const std::string& name, const std::string& fallback = "") const;
};

// Options that take a value; every other "--word" is a flag.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);

}  // namespace nerq::lingtor
