// nerq-dict: builds a talking dictionary from a list of recordings, lists its entries and
// checks that they address sound that is there.
#include <string>
#include <vector>

#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/nerq-dict/dict_commands.h"

namespace {

using namespace nerq::dict;

constexpr const char* kHelp =
    "Aufruf:\n"
    "  nerq-dict build --name WBNAME --out ORDNER LISTE\n"
    "  nerq-dict list ORDNER/WBNAME??.AIX ...\n"
    "  nerq-dict check ORDNER/WBNAME??.AIX ...\n"
    "  nerq-dict --help | --version\n"
    "LISTE: je Zeile Schlüssel, Zeichensatz (0/204), Sprecher, Sound-Datei, durch TAB getrennt\n";

const nerq::tools::ToolInfo kTool{"nerq-dict", kHelp, kUsage};

int usage(const std::string& why) { return nerq::tools::usageError(kTool, why); }

int runBuild(const std::vector<std::string>& args) {
    std::string name, out, list;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--name" && hasValue)
            name = args[++i];
        else if (args[i] == "--out" && hasValue)
            out = args[++i];
        else if (list.empty() && !args[i].starts_with("--"))
            list = args[i];
        else
            return usage("unbekanntes Argument: " + args[i]);
    }
    if (name.empty() || out.empty() || list.empty()) return usage("build braucht --name, --out und LISTE");
    return buildCommand(name, out, list);
}

int run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "build") return runBuild(args);
    if (command != "list" && command != "check") return usage("unbekannter Befehl: " + command);
    if (args.empty()) return usage(command + " braucht mindestens eine Indexdatei");
    for (const std::string& arg : args)
        if (nerq::tools::looksLikeOption(arg)) return usage("unbekannte Option für " + command + ": " + arg);
    return command == "list" ? listCommand(args) : checkCommand(args);
}

}  // namespace

int main(int argc, char** argv) {
    // Errors of our own and the standard library's file-system errors end here as "nerq-dict: …".
    return nerq::tools::runGuarded("nerq-dict", kFailed, [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (const auto done = nerq::tools::answerHelpOrVersion(kTool, args)) return *done;
        if (args.empty()) return usage("kein Befehl angegeben");
        return run(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    });
}
