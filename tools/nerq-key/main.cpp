// nerq-key: checks exercise files, lists their problems and tries an answer on a problem, as
// the exercise player would read and evaluate them.
#include <string>
#include <vector>

#include "tools/common/command_line.h"
#include "tools/common/guarded_main.h"
#include "tools/nerq-key/key_commands.h"

namespace {

using namespace nerq::keytool;

// Help text in German, as the tool's messages are.
const std::string kHelp =
    "Aufruf:\n"
    "  nerq-key check DATEI.key ...\n"
    "  nerq-key show DATEI.key\n"
    "  nerq-key answer DATEI.key NR ANTWORT\n"
    "  nerq-key --help | --version\n"
    "check liest jede Datei wie das Übungsprogramm und meldet den ersten Fehler als\n"
    "  „DATEI:ZEILE: Fehler N: Text“, sonst die Zahl der Aufgaben je Typ.\n"
    "show listet die Aufgaben: Nummer, Zeile, Kopf (Gewicht, Typ, Optionen), den ersten Absatz\n"
    "  der Frage und die Maske.\n"
    "answer bewertet ANTWORT für Aufgabe NR (wie show sie zählt) und zeigt Ergebniscode,\n"
    "  Bedeutung und Meldungen. Betonung als kombinierender Akut (до́м) oder „/“ vor dem Vokal\n"
    "  (д/ом); bei Auswahlaufgaben (m, m+) auch die Nummern der gewählten Zeilen („2“, „1 3“).\n"
    "  Steuerantworten wie „$Skip$“ gehen ebenso.\n"
    "Die Dateien sind CP1251/CP1252; am Terminal gilt UTF-8.\n"
    "Exit-Code: 0 in Ordnung, 1 Fehler in einer Datei, 2 falscher Aufruf.\n";

// kUsage is the exit code for a wrong command line.
const nerq::tools::ToolInfo kTool{"nerq-key", kHelp, kUsage};

int usage(const std::string& why) { return nerq::tools::usageError(kTool, why); }

// "-x" or "--xyz"; a choice answer such as "-+-" is none.
bool isOption(const std::string& word) {
    // Only ASCII letters count here, so "-1" and "-+-" are not options.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // "-v" and "--xyz" are options; "-+-" is not, because its second character is neither a letter
    // nor a hyphen followed by more text.
    return nerq::tools::looksLikeOption(word) && (letter(word[1]) || (word[1] == '-' && word.size() > 2));
}

int run(const std::string& command, const std::vector<std::string>& args) {
    // Only options before "--": an answer may well begin with a hyphen after it.
    std::vector<std::string> words;
    // Once "--" is seen, every later word is kept, even one starting with a hyphen.
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && isOption(arg)) {
            // No command takes an option, so any option word before "--" is a usage error.
            return usage("unbekannte Option für " + command + ": " + arg);
        } else {
            words.push_back(arg);
        }
    }
    if (command == "check") {
        // check needs at least one file, show exactly one, and answer exactly three words.
        if (words.empty()) return usage("check braucht mindestens eine Datei");
        return checkCommand(words);
    }
    if (command == "show") {
        if (words.size() != 1) return usage("show braucht genau eine Datei");
        return showCommand(words[0]);
    }
    if (command == "answer") {
        if (words.size() != 3) return usage("answer braucht DATEI, NR und ANTWORT");
        return answerCommand(words[0], words[1], words[2]);
    }
    return usage("unbekannter Befehl: " + command);
}

}  // namespace

int main(int argc, char** argv) {
    return nerq::tools::runGuarded("nerq-key", kFailed, [&] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        // --help and --version are answered before any command is looked at.
        if (const auto done = nerq::tools::answerHelpOrVersion(kTool, args)) return *done;
        if (args.empty()) return usage("kein Befehl angegeben");
        // The first argument names the command; the rest go to run without it.
        return run(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    });
}
