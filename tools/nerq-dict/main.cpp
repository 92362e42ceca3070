// nerq-dict: builds a talking dictionary from a list of recordings, lists its entries and
// checks that they address sound that is there.
#include <csignal>
#include <string>
#include <vector>

#include "speech/dictionary_builder.h"
#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/nerq-dict/dict_commands.h"

namespace {

using namespace nerq::dict;

// Assembled at startup, because the WBNAME rule text comes from the speech library.
const std::string kHelp = std::string(
    "Aufruf:\n"
    "  nerq-dict build --name WBNAME --out ORDNER LISTE\n"
    "  nerq-dict build --name WBNAME --out ORDNER --from-folder AUFNAHMEN\n"
    "  nerq-dict list ORDNER/WBNAME??.AIX ...\n"
    "  nerq-dict check ORDNER/WBNAME??.AIX ...\n"
    "  nerq-dict --help | --version\n"
    "WBNAME: ") + nerq::speech::kWbNameRule + ".\n"
    "LISTE: je Zeile Schlüssel, Zeichensatz (0/204), Sprecher, Sound-Datei, durch TAB getrennt;\n"
    "  leere Zeilen und Zeilen mit # am Anfang zählen nicht; doppelte Schlüssel sind ein Fehler.\n"
    "--from-folder: je WAV- oder MP3-Datei ein Eintrag, der Dateiname ohne Endung ist der\n"
    "  Schlüssel (Betonung als kombinierender Akut, z. B. „до́м.wav“), Sprecher 0.\n"
    "WAV wird nach mono und 11025/22050/44100 Hz umgewandelt; MP3 nur als Mono 22050 Hz 32 kbit/s,\n"
    "  Mono 44100 Hz 48 kbit/s oder Stereo 44100 Hz 192 kbit/s.\n"
    "build ersetzt ein vorhandenes Wörterbuch erst, wenn alle neuen Dateien vollständig sind.\n"
    "check meldet Einträge ohne Sound, mit fehlender Sound-Datei und solche, die nicht abspielbar sind.\n";

const nerq::tools::ToolInfo kTool{"nerq-dict", kHelp, kUsage};

int usage(const std::string& why) { return nerq::tools::usageError(kTool, why); }

// A flag takes the next argument only if one follows. A trailing "--name" therefore falls through
// to the unknown-argument branch. The first bare word is the list, and a second bare word is
// refused.
int runBuild(const std::vector<std::string>& args) {
    std::string name, out, list, folder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--name" && hasValue)
            name = args[++i];
        else if (args[i] == "--out" && hasValue)
            out = args[++i];
        else if (args[i] == "--from-folder" && hasValue)
            folder = args[++i];
        else if (list.empty() && !args[i].starts_with("--"))
            list = args[i];
        else
            return usage("unbekanntes Argument: " + args[i]);
    }
    // Comparing the two emptinesses refuses both given as well as neither given. Example: LISTE
    // together with --from-folder gives false == false, which is a usage error.
    if (name.empty() || out.empty() || list.empty() == folder.empty())
        return usage("build braucht --name, --out und entweder LISTE oder --from-folder ORDNER");
    return folder.empty() ? buildCommand(name, out, list, false) : buildCommand(name, out, folder, true);
}

int run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "build") return runBuild(args);
    // list and check take only index file names. Anything that looks like an option is refused
    // before any file is read.
    if (command != "list" && command != "check") return usage("unbekannter Befehl: " + command);
    if (args.empty()) return usage(command + " braucht mindestens eine Indexdatei");
    for (const std::string& arg : args)
        if (nerq::tools::looksLikeOption(arg)) return usage("unbekannte Option für " + command + ": " + arg);
    return command == "list" ? listCommand(args) : checkCommand(args);
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit then fails the write, which the build reports, instead of killing it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Errors of our own and the standard library's file-system errors end here as "nerq-dict: …".
    return nerq::tools::runGuarded("nerq-dict", kFailed, [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (const auto done = nerq::tools::answerHelpOrVersion(kTool, args)) return *done;
        if (args.empty()) return usage("kein Befehl angegeben");
        // The first argument names the command, and only the rest is passed on to it.
        return run(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    });
}
