/*
 * Splits lingtor's arguments into the subcommand at argv[1], options and texts: a word starting
 * with "--" names an option, which takes the next word as its value when listed in kValueOptions
 * and maps to an empty string otherwise.
 */
#include "tools/lingtor/cli_options.h"

#include <set>

namespace nerq::lingtor {
namespace {

const std::set<std::string> kValueOptions = {"options", "kind", "flags", "dict", "user", "form", "lists"};

}  // namespace

std::string CommandLine::option(const std::string& name, const std::string& fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    if (argc < 2) {
        error = "Kein Befehl angegeben.";
        return std::nullopt;
    }
    CommandLine line;
    line.command = argv[1];
    bool textsOnly = false;  // after "--" every word is text, even one beginning with "--"
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // rfind at position 0 tests the "--" prefix, so a single-dash word such as "-x" is taken
        // as text.
        if (textsOnly || word.rfind("--", 0) != 0) {
            line.texts.push_back(word);
        } else if (word == "--") {
            textsOnly = true;
        } else if (const std::string name = word.substr(2); kValueOptions.count(name)) {
            if (i + 1 >= argc) {
                error = "Option " + word + " braucht einen Wert.";
                return std::nullopt;
            }
            // A repeated option keeps its last value: "--kind 2 --kind 3" leaves "3".
            line.options[name] = argv[++i];
        } else {
            line.options[name] = "";
        }
    }
    return line;
}

}  // namespace nerq::lingtor
