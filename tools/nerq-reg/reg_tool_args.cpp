/*
 * Turns the arguments after the program name into an Arguments value. The first argument picks the
 * command from kCommands. Each later argument is either an option or a plain word, and the number
 * of plain words is checked against what the command takes before they are copied into place and
 * text. Every problem is thrown as a UsageError with a German message. kHelpText is the usage text
 * that goes with this parser.
 */
#include "tools/nerq-reg/reg_tool_args.h"

#include <map>

namespace nerq::regtool {
namespace {

// The help spellings are looked up only as the first argument. Later on, "--help" is an unknown
// option, while "-h" counts as a plain word and so fails the word count.
const std::map<std::string, Command> kCommands = {
    {"set", Command::Set}, {"get", Command::Get}, {"import", Command::Import}, {"export", Command::Export},
    {"help", Command::Help}, {"--help", Command::Help}, {"-h", Command::Help},
};

// How many words besides the options each command takes: at least, at most.
std::pair<size_t, size_t> wordCount(Command command) {
    // Export takes an optional root, so it allows zero or one word. Help and any other command
    // take none, which means "help extra" is rejected by the count check.
    switch (command) {
        case Command::Set: return {2, 2};
        case Command::Get: return {1, 1};
        case Command::Import: return {1, 1};
        case Command::Export: return {0, 1};
        default: return {0, 0};
    }
}

// Returns the argument after the option at index i and advances i onto it, so the caller's loop
// does not read it again. Example: for {"get","X","--value"} with i = 2, the check 3 >= 3 throws
// because the value is missing.
const std::string& optionValue(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size()) throw UsageError("Nach " + args[i] + " fehlt der Wert.");
    return args[++i];
}

}  // namespace

const char* const kHelpText =
    "Aufruf:\n"
    "  nerq-reg set ORT [--value NAME] [--project PROJEKT] [--dword] TEXT\n"
    "  nerq-reg get ORT [--value NAME] [--project PROJEKT]\n"
    "  nerq-reg import DATEI.reg\n"
    "  nerq-reg export [HKCU|HKLM|HKCR|HKEY_CURRENT_USER|HKEY_LOCAL_MACHINE|HKEY_CLASSES_ROOT|all]\n"
    "  nerq-reg --help | --version\n"
    "\n"
    "ORT ist ein Registrierungsort wie \"R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir\": der Buchstabe vor dem\n"
    "ersten \\ wählt Hauptschlüssel und Basisschlüssel; ein Ort ohne diese Form liegt unter\n"
    "HKEY_CURRENT_USER\\Software\\. Ohne --value gilt der Standardwert des Schlüssels.\n"
    "\n"
    "set speichert TEXT Byte für Byte, wie er übergeben wird (Dateipfade bleiben UTF-8);\n"
    "mit --dword ist TEXT eine Zahl (dezimal, auch negativ, oder 0x hexadezimal).\n"
    "get gibt die gespeicherten Bytes unverändert aus, gefolgt von einem Zeilenende; eine\n"
    "Zahl dezimal, andere Typen in der Schreibweise der .reg-Dateien (hex:...). Fehlt der\n"
    "Wert, endet get mit dem Code 1.\n"
    "set des Kursordners (R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir) speichert einen absoluten Pfad\n"
    "und warnt, wenn der Ordner nicht existiert.\n"
    "export schreibt eine REGEDIT4-Datei auf die Standardausgabe, import liest eine; Zeilen,\n"
    "die import nicht lesen kann, werden gemeldet und übersprungen (Code 1).\n"
    "Die Dateien liegen in $NERQ_REGISTRY_DIR, sonst in $XDG_CONFIG_HOME/nerq/user.reg und\n"
    "$XDG_DATA_HOME/nerq/machine.reg.\n";

Arguments parseArguments(const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError("Es fehlt der Befehl (set, get, import, export).");
    const auto found = kCommands.find(args[0]);
    if (found == kCommands.end()) throw UsageError("Unbekannter Befehl: " + args[0]);
    Arguments parsed;
    parsed.command = found->second;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only set and get accept --value and --project. For import and export these options fall
        // through to the unknown-option error.
        const bool takesOptions = parsed.command == Command::Set || parsed.command == Command::Get;
        // Anything not starting with "--" is a word, including "-h", a lone "-" and negative
        // numbers. So "set Ort --dword -5" needs no "--". After "--", even "--value" is taken as a
        // word.
        if (optionsEnded || !arg.starts_with("--")) {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (takesOptions && arg == "--value") {
            // Giving an option twice keeps the last value.
            parsed.valueName = optionValue(args, i);
        } else if (takesOptions && arg == "--project") {
            parsed.project = optionValue(args, i);
        } else if (parsed.command == Command::Set && arg == "--dword") {
            parsed.dword = true;
        } else {
            throw UsageError("Unbekannte Option für " + args[0] + ": " + arg);
        }
    }
    // Example: "set Ort" leaves one word, which is below the least of 2, so it is a usage error.
    // The same check also caps the count, so "get A B" is rejected.
    const auto [least, most] = wordCount(parsed.command);
    if (words.size() < least || words.size() > most)
        throw UsageError("Falsche Zahl von Angaben für " + args[0] + ".");
    // The count check guarantees words[0] exists for set and get, and words[1] exists for set.
    if (parsed.command == Command::Set || parsed.command == Command::Get) parsed.place = words[0];
    if (parsed.command == Command::Set) parsed.text = words[1];
    // Import always has exactly one word. Export reads words[0] only when a word was given;
    // otherwise text stays empty.
    if (parsed.command == Command::Import || (parsed.command == Command::Export && !words.empty()))
        parsed.text = words[0];
    return parsed;
}

}  // namespace nerq::regtool
