// lingtor: the language library from the terminal. Reads UTF-8 (stress as combining marks),
// calls the library's exports in CP1251 and prints UTF-8, one result per input phrase; IPA is
// printed as Unicode IPA unless the viewer's font bytes are asked for.
// Exit codes: 0 done, 1 the course is not usable, the library reported a problem or an input
// line was not read, 2 wrong call.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/line_ends.h"
#include "common/text/marked_utf8.h"
#include "lang/api/course_directory.h"
#include "lang/api/library.h"
#include "lang/dictionary/transliteration.h"
#include "lang/transcription/transcriber.h"
#include "lang/transcription/unicode_ipa.h"
#include "tools/common/command_line.h"
#include "tools/common/course_folder.h"
#include "tools/common/guarded_main.h"
#include "tools/common/input_lines.h"
#include "tools/common/typed_russian.h"
#include "tools/lingtor/article_calls.h"
#include "tools/lingtor/cli_options.h"
#include "tools/lingtor/dictionary_calls.h"
#include "tools/lingtor/export_calls.h"
#include "tools/lingtor/request_calls.h"
#include "tools/lingtor/school_unicode.h"
#include "tools/lingtor/terminal_text.h"
#include "tools/lingtor/verb_forms.h"

namespace {

using nerq::lingtor::CommandLine;
using nerq::text::CodePage;
using nerq::text::fromUtf8;
using nerq::text::markedFromUtf8;
using nerq::text::markedToUtf8;
using nerq::text::toUtf8;

// Exit status for an unusable course, a library message or an unread or invalid input line; kUsage
// is the status for wrong calls and is handed to the tool info.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// What a command reads, which decides what it needs and what is checked in its input.
enum class Input {
    Transcribed,  // Russian text that is transcribed: the course's rule files
    Name,         // a Russian name: the course's names files
    Code,         // a phonetic code string: nothing from the course
    Entry,        // a headword: the course dictionary, or the one named by --dict
    GermanVerb,   // a German verb phrase: nothing from the course (the verb lists are built in)
    Request,      // a headword and a request to its entry (a TAB between them on input lines)
    Nothing,      // no text, but the course's names files
};

// One row of the command table. `input` decides in run() whether the course folder is checked, and
// in answer() and checkTyped() how arguments are taken and which typing checks apply.
struct Command {
    const char* name;
    const char* usage;
    Input input;
    std::vector<std::string> options;  // the options it takes, without "--"
    // Turns one UTF-8 phrase into the text printed for it; it gets the whole command line to read
    // its own options and may throw std::invalid_argument, which run() turns into a usage error.
    std::function<std::string(const CommandLine&, const std::string& phrase)> run;
};

// An absent or empty option gives fallback; otherwise the whole text must be a decimal int32,
// optionally with a leading '-'. For example "3" gives 3, while "3x" (stop before end) or
// "99999999999" (out of range) throws, ending the call with exit 2.
std::int32_t number(const CommandLine& line, const std::string& option, std::int32_t fallback) {
    const std::string text = line.option(option);
    std::int32_t value = fallback;
    const char* end = text.data() + text.size();
    if (!text.empty()) {
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end)
            throw std::invalid_argument("--" + option + " erwartet eine ganze Zahl, nicht \"" + text + "\".");
    }
    return value;
}

// Code strings and phonetic-font bytes are shown through the Western code page, whose glyphs
// are the ones the code tables are written in ("Sÿ:", "¤l"); Russian text through CP1251 with
// stress as combining marks.
std::string codeIn(const std::string& utf8) { return fromUtf8(utf8, CodePage::Western1252); }
std::string codeOut(const std::string& bytes) { return toUtf8(bytes, CodePage::Western1252); }

// With --font-bytes the raw RussIpa answer is shown byte for byte through CP1252; otherwise the
// library's phonetic code is converted to Unicode IPA and the options are not used beyond the 'N'
// check.
std::string unicodeIpa(const CommandLine& line, const std::string& phrase) {
    const std::string options = line.option("options");
    if (line.has("font-bytes")) return codeOut(nerq::lingtor::russIpa(markedFromUtf8(phrase), options));
    // An 'N' among the options without --font-bytes gives an empty answer line.
    if (options.find('N') != std::string::npos) return {};
    return nerq::transcription::codeToUnicodeIpa(nerq::api::Library::instance().phoneticCode(markedFromUtf8(phrase)));
}

// The viewer's rich form with --rich; otherwise plain Unicode.
std::string school(const CommandLine& line, const std::string& phrase) {
    // --rich asks with option "A" and keeps the marked rich text; the plain path asks with no
    // options and turns groups and control words into Unicode characters through schoolToUnicode.
    if (line.has("rich")) return markedToUtf8(nerq::lingtor::russAvanesov(markedFromUtf8(phrase), "A"));
    return nerq::lingtor::schoolToUnicode(nerq::lingtor::russAvanesov(markedFromUtf8(phrase), ""));
}

// Rich text as the viewer gets it with --rich; otherwise laid out as plain lines.
std::string nameText(const CommandLine& line, const std::string& name) {
    std::string options = line.option("options");
    // --rich needs the library's rich form, so 'r' is added, but only when it is not already
    // present.
    if (line.has("rich") && options.find('r') == std::string::npos) options += 'r';
    const std::string text = nerq::lingtor::ruNameText(markedFromUtf8(name), options);
    if (line.has("rich")) return markedToUtf8(text);
    // Without 'r' the answer is plain and only its line ends change; with 'r' (given in --options,
    // without --rich) the rich text is rendered for the terminal. Trailing newlines are dropped so
    // that respond's own newline ends the answer without blank lines.
    std::string plain = options.find('r') == std::string::npos ? nerq::text::unixLineEnds(text)
                                                               : nerq::lingtor::richToTerminal(text);
    while (!plain.empty() && plain.back() == '\n') plain.pop_back();
    return markedToUtf8(plain);
}

// Latin letters for German readers; the course's rules decide how -его/-ого is spoken.
std::string latin(const CommandLine&, const std::string& phrase) {
    // Built on the first translit call from the data directory as it is then, and reused for every
    // later phrase of the run; being static, the lambda can use it without capturing.
    static const nerq::transcription::Transcriber transcriber(nerq::api::transcriptionDataDir());
    const auto sounds = [](std::string_view word) { return transcriber.transcribePhrase(word, "INP", true); };
    // The transliteration comes back as CP1252 bytes and is printed as UTF-8.
    return toUtf8(nerq::dictionary::transliterate(markedFromUtf8(phrase), sounds), CodePage::Western1252);
}

// "WORD<TAB>REQUEST": the entry's answer to the request.
std::string entryRequest(const CommandLine& line, const std::string& phrase) {
    // Only the first TAB splits, so any later TAB stays in the request.
    const std::size_t tab = phrase.find('\t');
    if (tab == std::string::npos) {
        // Goes through the message sink, so the run ends with exit 1, and the empty answer keeps
        // one output line for this input line.
        nerq::env::messageBox("Zeile ohne TAB zwischen Wort und Anforderung: " + phrase);
        return {};
    }
    return nerq::lingtor::requestAnswer({line.option("dict"), line.option("user")}, phrase.substr(0, tab),
                                        phrase.substr(tab + 1), line.has("diagnose"));
}

// The viewer's rich text by default; --text for a terminal, --html for a browser.
std::string article(const CommandLine& line, const std::string& name) {
    // Giving both is a usage error (exit 2); giving neither selects the viewer's rich form.
    if (line.has("text") && line.has("html")) throw std::invalid_argument("--text und --html schließen sich aus.");
    const auto form = line.has("text")   ? nerq::lingtor::ArticleForm::Text
                      : line.has("html") ? nerq::lingtor::ArticleForm::Html
                                         : nerq::lingtor::ArticleForm::Rich;
    return nerq::lingtor::entryArticle({line.option("dict"), line.option("user")}, name, form);
}

// Built on the first call and kept. run() finds commands here by name and accepts only the options
// each row lists; usageText() prints the usage strings in this order.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"ipa", "ipa [--font-bytes] [--options O] [TEXT...]   IPA-Umschrift (Unicode; roh: RussIpa)",
         Input::Transcribed, {"font-bytes", "options"}, unicodeIpa},
        {"school", "school [--rich] [TEXT...]                    Schulumschrift (RussAvanesov), Unicode",
         Input::Transcribed, {"rich"}, school},
        {"code", "code [TEXT...]                               Lautcode der Transkription", Input::Transcribed, {},
         [](const CommandLine&, const std::string& p) {
             // The phonetic code is printed through CP1252 like the other code strings.
             return codeOut(nerq::api::Library::instance().phoneticCode(markedFromUtf8(p)));
         }},
        {"adapt", "adapt --kind K [CODE...]                     Lautcode neu darstellen (AdaptIpa)", Input::Code,
         {"kind"},
         [](const CommandLine& l, const std::string& p) {
             // Without --kind the kind is 0.
             const std::int32_t kind = number(l, "kind", 0);
             const std::string result = nerq::lingtor::adaptIpa(codeIn(p), kind);
             // Only the low three bits choose the output: 2 to 7 are read as marked text, 0 and 1
             // as code bytes. For example, kind 10 (binary 1010) gives 2, so marked text, and kind
             // 8 gives 0, so code bytes.
             return (kind & 7) >= 2 ? markedToUtf8(result) : codeOut(result);
         }},
        {"ptmodify", "ptmodify --options O [--flags N] [CODE...]   Lautcode für Rich Text (RussPTModify)",
         Input::Code, {"options", "flags"},
         [](const CommandLine& l, const std::string& p) {
             // Without --options the options are empty, so the answer is shown as code bytes;
             // options starting with 'A' are shown as marked text. --flags defaults to 0.
             const std::string options = l.option("options");
             const std::string result = nerq::lingtor::russPtModify(codeIn(p), options, number(l, "flags", 0));
             return options.starts_with('A') ? markedToUtf8(result) : codeOut(result);
         }},
        {"section", "section [--no-lookup] [NAME...]              Namen tolerant nachschlagen (getSectionNames)",
         Input::Name, {"no-lookup"},
         [](const CommandLine& l, const std::string& p) {
             // Printed as the export's return number, a TAB, then the name it wrote; --no-lookup
             // becomes 1 in the call.
             const auto answer = nerq::lingtor::sectionNames(markedFromUtf8(p), l.has("no-lookup"));
             return std::to_string(answer.result) + "\t" + markedToUtf8(answer.name);
         }},
        {"name", "name [--options rmhicpz] [--rich] [NAME...]  Auskunft zu einem Vornamen (getRuNameText)",
         Input::Name, {"options", "rich"}, nameText},
        {"translit", "translit [TEXT...]                           Umschrift in lateinischen Buchstaben (deutsch)",
         Input::Transcribed, {}, latin},
        {"lookup", "lookup [--dict DATEI] [--user DATEI] [WORT...] Eintrag des Kurswörterbuchs (Jwl.jwl)",
         Input::Entry, {"dict", "user"},
         [](const CommandLine& l, const std::string& p) {
             return nerq::lingtor::lookUpEntries({l.option("dict"), l.option("user")}, p);
         }},
        {"article", "article [--dict DATEI] [--user DATEI] [--text|--html] [WORT...] ganzer Wörterbuchartikel",
         Input::Entry, {"dict", "user", "text", "html"}, article},
        {"verb", "verb [--options PNM] [--form N] [--lists DATEI] [VERB...] deutsche Verbformen",
         Input::GermanVerb, {"options", "form", "lists"},
         [](const CommandLine& l, const std::string& p) {
             nerq::lingtor::VerbRequest request;
             // The options change only when --options is given, even if it is given empty;
             // otherwise VerbRequest's own default stays.
             if (l.has("options")) request.options = l.option("options");
             // -1 (no --form) means all forms; only -1 to 29 passes, so "--form 30" or "--form -2"
             // ends with exit 2.
             request.form = number(l, "form", -1);
             if (request.form < -1 || request.form > 29)
                 throw std::invalid_argument("--form erwartet eine Formnummer von 0 bis 29.");
             request.listsFile = l.option("lists");
             return nerq::lingtor::verbForms(request, p);
         }},
        {"request", "request [--dict DATEI] [--user DATEI] [--diagnose] WORT ANFORDERUNG  Anfrage an einen Eintrag",
         Input::Request, {"dict", "user", "diagnose"}, entryRequest},
        {"name-parts", "name-parts                                   Namensteile (getRuNameParts)", Input::Nothing,
         {}, [](const CommandLine&, const std::string&) { return markedToUtf8(nerq::lingtor::ruNameParts()); }},
    };
    return table;
}

// The fixed help text followed by one line per command; the "help" command prints it to standard
// output with exit 0.
std::string usageText() {
    std::string text =
        "Aufruf: lingtor BEFEHL [OPTIONEN] [TEXT...]\n"
        "        lingtor --help | --version\n"
        "Ohne TEXT wird die Standardeingabe Zeile für Zeile gelesen und jede Zeile sofort\n"
        "beantwortet (eine Ausgabezeile je Eingabezeile).\n"
        "Betonung als kombinierender Akzent nach dem Vokal (U+0301 Haupt-, U+0300 Zweit-,\n"
        "U+0307 Nebenbetonung) oder geschrieben als \\acu vor dem Vokal; ein Wort ohne Betonung\n"
        "wird auf der ersten Silbe betont (Hinweis auf der Standardfehlerausgabe).\n"
        "school gibt Unicode aus (ə, ʌ, Längen unterstrichen); --rich die Form des Kursbetrachters.\n"
        "lookup zeigt den Eintrag des Wortes, sonst alle gleichlautenden (Betonung, Groß-\n"
        "schreibung, ё und Zusatz in Klammern nicht beachtet); --user legt ein\n"
        "Anwenderwörterbuch darüber.\n"
        "verb zeigt die 30 Formen eines deutschen Verbs, eine je Zeile (--form N: nur Form N,\n"
        "eine Zeile je Verb): 0 Infinitiv, 1 mit zu, 2-5 Partizipien und Infinitiv Perfekt,\n"
        "6-29 Präsens, Präteritum, Konjunktiv I und II in sechs Personen;\n"
        "Markierungen: \"sich\", \"sich3\" (Dativ), \"(sich)\", \"an/fangen\", \"'umfahren\" (betont),\n"
        "\"3 regnen\" (unpersönlich); Optionen P Pronomen, N Nebensatz, M Nebenformen (Vorgabe PM).\n"
        "article zeigt den ganzen Artikel eines Eintrags als Rich Text des Kursbetrachters,\n"
        "mit --text als lesbaren Text (Verweise als Stichwort, Erläuterungen in [ ], Tabellen\n"
        "in Spalten), mit --html als eigenständige HTML-Seite:\n"
        "  lingtor article --html 'книга' > книга.html\n"
        "request beantwortet eine Anforderung an den Eintrag eines Wortes, z. B.\n"
        "  lingtor request 'книга' 'W,S'   (Schlüssel, Unterschlüssel nach \".\", Optionen nach \",\";\n"
        "\"_D\" gibt den gespeicherten Wert); --diagnose schreibt Fehlertexte in die Antwort.\n"
        "Die Befehle außer adapt, ptmodify, verb und lookup, article, request mit --dict brauchen den eingetragenen Kursordner:\n"
        "  nerq-reg set 'R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir' /pfad/zum/kurs\n"
        "Exit-Code: 0 erledigt, 1 Kursordner fehlt, Meldung der Bibliothek oder Eingabezeile\n"
        "nicht lesbar, 2 falscher Aufruf.\n\nBefehle:\n";
    for (const Command& c : commands()) text += std::string("  ") + c.usage + "\n";
    return text;
}

// The usage string is static so the tool info can refer to it for the whole run; kUsage is given
// as the status for usage errors.
const nerq::tools::ToolInfo& tool() {
    static const std::string usage = usageText();
    static const nerq::tools::ToolInfo info{"lingtor", usage, kUsage};
    return info;
}

// The library's messages go to standard error as "lingtor: …"; any of them means the answer
// was made without something it needed.
class CountingSink : public nerq::env::StderrSink {
public:
    // Each library message raised while answering is counted before it is printed; run() turns any
    // count above zero into exit 1, even when every phrase got an answer line.
    nerq::env::BoxAnswer show(const nerq::env::BoxMessage& message) override {
        ++shown;
        return StderrSink::show(message);
    }
    int shown = 0;
};

// Both checks only print to standard error and leave the exit status alone, because they bypass
// the counting sink. Name input gets the mixed-script warning only; Transcribed input also gets
// the unstressed-word notice.
void checkTyped(const Command& command, const std::string& where, const std::string& phrase) {
    if (command.input == Input::Transcribed || command.input == Input::Name)
        nerq::tools::warnAboutMixedScripts("lingtor", where, phrase);
    if (command.input != Input::Transcribed) return;
    const std::vector<std::string> words = nerq::tools::unstressedWords(phrase);
    if (words.empty()) return;
    std::string list;
    // For unstressed words "мама" and "папа" the list reads „мама“, „папа“.
    for (const std::string& word : words) list += (list.empty() ? "„" : ", „") + word + "“";
    std::fprintf(stderr, "lingtor: %s: ohne Betonungszeichen, daher auf der ersten Silbe betont: %s\n",
                 where.c_str(), list.c_str());
}

// Text comes from one of three sources: Nothing answers once with empty text, whatever arguments
// were given; arguments give one phrase each; with no arguments, standard input is read line by
// line.
int answer(const Command& command, const CommandLine& line) {
    const auto respond = [&](const std::string& where, const std::string& phrase) {
        checkTyped(command, where, phrase);
        // Each answer is written as soon as it is made, so one output line follows each input
        // phrase.
        std::cout << command.run(line, phrase) << '\n';
    };
    if (command.input == Input::Nothing) {
        respond("", "");
        return 0;
    }
    if (command.input == Input::Request && !line.texts.empty()) {
        // Checked before anything is printed: for example, three arguments give a usage error, and
        // an argument that is not UTF-8 gives exit 1 with no output.
        if (line.texts.size() != 2) throw std::invalid_argument("request erwartet genau ein Wort und eine Anforderung.");
        for (const std::string& text : line.texts)
            if (!nerq::tools::isUtf8(text)) {
                std::fprintf(stderr, "lingtor: Text ist kein gültiges UTF-8.\n");
                return kFailed;
            }
        // Joined with a TAB so that entryRequest splits them just as it splits input lines; a TAB
        // inside the word would move the split.
        respond("", line.texts[0] + '\t' + line.texts[1]);
        return 0;
    }
    if (line.texts.empty()) {
        // Input lines are answered as they are read and named "Zeile N" in notices; if any line
        // could not be read, the lines that were read are still answered but the exit status is 1.
        const bool allRead = nerq::tools::answerInputLines(
            std::cin, "lingtor", [&](int n, const std::string& phrase) { respond("Zeile " + std::to_string(n), phrase); });
        return allRead ? 0 : kFailed;
    }
    for (std::size_t i = 0; i < line.texts.size(); ++i) {
        // Arguments are checked one at a time, so earlier arguments are already answered when a
        // later one stops the run with exit 1.
        if (!nerq::tools::isUtf8(line.texts[i])) {
            std::fprintf(stderr, "lingtor: Text %zu ist kein gültiges UTF-8.\n", i + 1);
            return kFailed;
        }
        respond("Text " + std::to_string(i + 1), line.texts[i]);
    }
    return 0;
}

int run(int argc, char** argv) {
    // --help and --version are answered from the raw arguments before the command line is parsed.
    if (const auto done = nerq::tools::answerHelpOrVersion(tool(), std::vector<std::string>(argv + 1, argv + argc)))
        return *done;
    std::string error;
    const auto line = nerq::lingtor::parseCommandLine(argc, argv, error);
    if (!line) return nerq::tools::usageError(tool(), error);
    if (line->command == "help") {
        std::cout << usageText();
        return 0;
    }
    const Command* command = nullptr;
    // The loop keeps the last row with that name; the table's names are distinct.
    for (const Command& c : commands())
        if (line->command == c.name) command = &c;
    if (command == nullptr) return nerq::tools::usageError(tool(), "Unbekannter Befehl \"" + line->command + "\".");
    // For example, "lingtor ipa --rich" is a usage error, because ipa lists only font-bytes and
    // options.
    for (const auto& [option, value] : line->options) {
        if (std::find(command->options.begin(), command->options.end(), option) == command->options.end())
            return nerq::tools::usageError(tool(), "Unbekannte Option --" + option + " für " + line->command + ".");
    }
    // lookup, article and request with --dict read their own dictionary and need no course; --user
    // alone still needs it.
    const bool ownDictionary =
        (command->input == Input::Entry || command->input == Input::Request) && line->has("dict");
    // adapt, ptmodify and verb never check the course; every other case exits with 1 here if the
    // registered course folder has a problem, before any answer is printed.
    if (command->input != Input::Code && command->input != Input::GermanVerb && !ownDictionary) {  // the course's files
        const nerq::tools::CourseFolder course = nerq::tools::registeredCourseFolder();
        if (!course.problem.empty()) {
            std::fprintf(stderr, "lingtor: %s\n", course.problem.c_str());
            return kFailed;
        }
    }
    const nerq::env::CaptionScope caption("lingtor");
    // Installed before any command runs, so every library message during answer() is counted; the
    // local shared_ptr lets the count be read afterwards.
    const auto sink = std::make_shared<CountingSink>();
    nerq::env::setMessageSink(sink);
    try {
        const int status = answer(*command, *line);
        // A counted message outranks a status of 0, but a status of 1 from answer() stays 1.
        return sink->shown > 0 ? kFailed : status;
    } catch (const std::invalid_argument& bad) {
        return nerq::tools::usageError(tool(), bad.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // run()'s result becomes the exit status through runGuarded, which is given the tool's name
    // and kFailed.
    return nerq::tools::runGuarded("lingtor", kFailed, [&] { return run(argc, argv); });
}
