// lingtor: the language library from the terminal. Reads UTF-8 (stress as combining marks),
// calls the library's exports in CP1251 and prints UTF-8, one result per input phrase; IPA is
// printed as Unicode IPA unless the viewer's font bytes are asked for.
#include <charconv>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/line_ends.h"
#include "common/text/marked_utf8.h"
#include "lang/api/library.h"
#include "lang/transcription/unicode_ipa.h"
#include "tools/lingtor/cli_options.h"
#include "tools/lingtor/export_calls.h"
#include "tools/lingtor/terminal_text.h"

namespace {

using nerq::lingtor::CommandLine;
using nerq::text::CodePage;
using nerq::text::fromUtf8;
using nerq::text::markedFromUtf8;
using nerq::text::toUtf8;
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

// Code strings and phonetic-font bytes are shown through the Western code page, whose glyphs
// are the ones the code tables are written in ("Sÿ:", "¤l"); Russian text through CP1251 with
// stress as combining marks.
std::string codeIn(const std::string& utf8) { return fromUtf8(utf8, CodePage::Western1252); }
std::string codeOut(const std::string& bytes) { return toUtf8(bytes, CodePage::Western1252); }

std::string unicodeIpa(const CommandLine& line, const std::string& phrase) {
    const std::string options = line.option("options");
    if (line.has("font-bytes")) return codeOut(nerq::lingtor::russIpa(markedFromUtf8(phrase), options));
    if (options.find('N') != std::string::npos) return {};
    return nerq::transcription::codeToUnicodeIpa(nerq::api::Library::instance().phoneticCode(markedFromUtf8(phrase)));
}

// Rich text as the viewer gets it with --rich; otherwise laid out as plain lines.
std::string nameText(const CommandLine& line, const std::string& name) {
    std::string options = line.option("options");
    if (line.has("rich") && options.find('r') == std::string::npos) options += 'r';
    const std::string text = nerq::lingtor::ruNameText(markedFromUtf8(name), options);
    if (line.has("rich")) return markedToUtf8(text);
    std::string plain = options.find('r') == std::string::npos ? nerq::text::unixLineEnds(text)
                                                               : nerq::lingtor::richToTerminal(text);
    while (!plain.empty() && plain.back() == '\n') plain.pop_back();
    return markedToUtf8(plain);
}

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"ipa", "ipa [--font-bytes] [--options O] [TEXT...]   IPA-Umschrift (Unicode; roh: RussIpa)", true,
         unicodeIpa},
        {"school", "school [--rich] [TEXT...]                    Schulumschrift (RussAvanesov)", true,
         [](const CommandLine& l, const std::string& p) {
             return markedToUtf8(nerq::lingtor::russAvanesov(markedFromUtf8(p), l.has("rich") ? "A" : ""));
         }},
        {"code", "code [TEXT...]                               Lautcode der Transkription", true,
         [](const CommandLine&, const std::string& p) {
             return codeOut(nerq::api::Library::instance().phoneticCode(markedFromUtf8(p)));
         }},
        {"adapt", "adapt --kind K [CODE...]                     Lautcode neu darstellen (AdaptIpa)", true,
         [](const CommandLine& l, const std::string& p) {
             const std::int32_t kind = number(l, "kind", 0);
             const std::string result = nerq::lingtor::adaptIpa(codeIn(p), kind);
             return (kind & 7) >= 2 ? markedToUtf8(result) : codeOut(result);
         }},
        {"ptmodify", "ptmodify --options O [--flags N] [CODE...]   Lautcode für Rich Text (RussPTModify)", true,
         [](const CommandLine& l, const std::string& p) {
             const std::string options = l.option("options");
             const std::string result = nerq::lingtor::russPtModify(codeIn(p), options, number(l, "flags", 0));
             return options.starts_with('A') ? markedToUtf8(result) : codeOut(result);
         }},
        {"section", "section [--no-lookup] [NAME...]              Namen tolerant nachschlagen (getSectionNames)", true,
         [](const CommandLine& l, const std::string& p) {
             const auto answer = nerq::lingtor::sectionNames(markedFromUtf8(p), l.has("no-lookup"));
             return std::to_string(answer.result) + "\t" + markedToUtf8(answer.name);
         }},
        {"name", "name [--options rmhicpz] [--rich] [NAME...]  Auskunft zu einem Vornamen (getRuNameText)", true,
         nameText},
        {"name-parts", "name-parts                                   Namensteile (getRuNameParts)", false,
         [](const CommandLine&, const std::string&) { return markedToUtf8(nerq::lingtor::ruNameParts()); }},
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
        std::cout << command.run(line, phrase) << '\n';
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
