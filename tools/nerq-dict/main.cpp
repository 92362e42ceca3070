// nerq-dict: builds a talking dictionary from a list of recordings, lists its entries and
// checks that they address sound that is there.
#include <iostream>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "tools/nerq-dict/dict_commands.h"

namespace {

using namespace nerq::dict;

constexpr const char* kHelp =
    "Aufruf:\n"
    "  nerq-dict build --name WBNAME --out ORDNER LISTE\n"
    "  nerq-dict list ORDNER/WBNAME??.AIX ...\n"
    "  nerq-dict check ORDNER/WBNAME??.AIX ...\n"
    "LISTE: je Zeile Schlüssel, Zeichensatz (0/204), Sprecher, Sound-Datei, durch TAB getrennt\n";

int usage(const std::string& why) {
    std::cerr << "nerq-dict: " << why << '\n' << kHelp;
    return ExitCode::kUsage;
}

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
    return command == "list" ? listCommand(args) : checkCommand(args);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("kein Befehl angegeben");
    try {
        return run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const nerq::NerqError& error) {
        std::cerr << "nerq-dict: "
                  << nerq::text::toDisplayUtf8(error.what(), nerq::text::CodePage::Western1252) << '\n';
        return kFailed;
    } catch (const std::exception& error) {  // file-system errors of the standard library
        std::cerr << "nerq-dict: " << error.what() << '\n';
        return kFailed;
    }
}
