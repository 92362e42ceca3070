// lingtor: the language library from the terminal. Reads UTF-8 (stress as combining marks),
// calls the library's exports in CP1251 and prints UTF-8, one result per input phrase.
#include <charconv>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/text/marked_utf8.h"
#include "tools/lingtor/cli_options.h"
#include "tools/lingtor/export_calls.h"

namespace {

using nerq::lingtor::CommandLine;
using nerq::text::markedFromUtf8;
using nerq::text::markedToUtf8;

constexpr std::size_t kLongestLine = 1 << 20;

struct Command {
    const char* name;
    const char* usage;
    bool readsPhrases;
    std::function<std::string(const CommandLine&, const std::string& phrase)> run;
};

std::int32_t number(const CommandLine& line, const std::string& option, std::int32_t fallback) {
    const std::string text = line.option(option);
    std::int32_t value = fallback;
    if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw std::invalid_argument("--" + option + " erwartet eine ganze Zahl, nicht \"" + text + "\".");
    return value;
}

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"ipa", "ipa [--options O] [TEXT...]        IPA-Umschrift (RussIpa)", true,
         [](const CommandLine& l, const std::string& p) {
             return nerq::lingtor::russIpa(p, l.option("options"));
         }},
        {"school", "school [--rich] [TEXT...]           Schulumschrift (RussAvanesov)", true,
         [](const CommandLine& l, const std::string& p) {
             return nerq::lingtor::russAvanesov(p, l.has("rich") ? "A" : "");
         }},
        {"adapt", "adapt --kind K [CODE...]            Lautcode neu darstellen (AdaptIpa)", true,
         [](const CommandLine& l, const std::string& p) { return nerq::lingtor::adaptIpa(p, number(l, "kind", 0)); }},
        {"ptmodify", "ptmodify --options O [--flags N] [CODE...]  Lautcode für Rich Text (RussPTModify)", true,
         [](const CommandLine& l, const std::string& p) {
             return nerq::lingtor::russPtModify(p, l.option("options"), number(l, "flags", 0));
         }},
        {"section", "section [--no-lookup] [NAME...]     Namen tolerant nachschlagen (getSectionNames)", true,
         [](const CommandLine& l, const std::string& p) {
             const auto answer = nerq::lingtor::sectionNames(p, l.has("no-lookup"));
             return std::to_string(answer.result) + "\t" + answer.name;
         }},
        {"name", "name [--options O] [NAME...]        Auskunft zu einem Vornamen (getRuNameText)", true,
         [](const CommandLine& l, const std::string& p) { return nerq::lingtor::ruNameText(p, l.option("options")); }},
        {"name-parts", "name-parts                          Namensteile (getRuNameParts)", false,
         [](const CommandLine&, const std::string&) { return nerq::lingtor::ruNameParts(); }},
    };
    return table;
}

void printUsage(std::FILE* to) {
    std::fputs("Aufruf: lingtor BEFEHL [OPTIONEN] [TEXT...]\n"
               "Ohne TEXT wird je Zeile der Standardeingabe ein Text gelesen.\n"
               "Betonung als kombinierender Akzent nach dem Vokal (U+0301 Haupt-, U+0300 Zweit-,\n"
               "U+0307 Nebenbetonung) oder geschrieben als \\acu vor dem Vokal.\n\nBefehle:\n",
               to);
    for (const Command& c : commands()) std::fprintf(to, "  %s\n", c.usage);
}

std::vector<std::string> phrasesOf(const CommandLine& line, bool& skipped) {
    if (!line.texts.empty()) return line.texts;
    std::vector<std::string> phrases;
    std::string input;
    for (int number = 1; std::getline(std::cin, input); ++number) {
        if (!input.empty() && input.back() == '\r') input.pop_back();
        if (input.size() > kLongestLine) {
            std::fprintf(stderr, "lingtor: Zeile %d ist länger als 1 MiB und wird übersprungen.\n", number);
            skipped = true;
            continue;
        }
        phrases.push_back(std::move(input));
    }
    return phrases;
}

int run(const Command& command, const CommandLine& line) {
    bool skipped = false;
    const std::vector<std::string> phrases =
        command.readsPhrases ? phrasesOf(line, skipped) : std::vector<std::string>{""};
    for (const std::string& phrase : phrases)
        std::cout << markedToUtf8(command.run(line, markedFromUtf8(phrase))) << '\n';
    return skipped ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = nerq::lingtor::parseCommandLine(argc, argv, error);
    if (line && (line->command == "help" || line->command == "--help" || line->command == "-h")) {
        printUsage(stdout);
        return 0;
    }
    if (!line) {
        std::fprintf(stderr, "lingtor: %s\n", error.c_str());
        printUsage(stderr);
        return 2;
    }
    for (const Command& command : commands()) {
        if (line->command != command.name) continue;
        try {
            return run(command, *line);
        } catch (const std::invalid_argument& bad) {
            std::fprintf(stderr, "lingtor: %s\n", bad.what());
            return 2;
        }
    }
    std::fprintf(stderr, "lingtor: Unbekannter Befehl \"%s\".\n", line->command.c_str());
    printUsage(stderr);
    return 2;
}
