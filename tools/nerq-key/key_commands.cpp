/*
 * Runs the three nerq-key commands on top of the player's own book loader and evaluator. Every
 * command starts with loadBook, which prints any load fault itself, so a caller only has to turn a
 * missing book into kFailed. The book's problems and sources are indexed from 1 to problemCount.
 * check sums up problem types, and show prints one tab-separated row per problem. answer converts
 * a terminal answer to course bytes and maps choice numbers to marks, then runs prepareAnswer and
 * evaluate. Course text becomes UTF-8 from CP1252, or from CP1251 for Russian types.
 */
#include "tools/nerq-key/key_commands.h"

#include <iostream>
#include <map>
#include <optional>

#include "common/env/decimal_text.h"
#include "common/text/codepage.h"
#include "player/book/key_buch.h"
#include "player/book/key_errors.h"
#include "player/book/problem_type.h"
#include "player/evaluation/evaluate.h"
#include "tools/nerq-key/result_meaning.h"
#include "tools/nerq-key/terminal_course_text.h"
#include "tools/nerq-key/typed_answer.h"

namespace nerq::keytool {
namespace {

using player::TFrage;
using player::TKeyBuch;

constexpr auto kWestern = text::CodePage::Western1252;
constexpr auto kCyrillic = text::CodePage::Cyrillic1251;

// Load fault messages are CP1252 bytes and are converted for the UTF-8 terminal.
std::string german(std::string_view cp1252) { return text::toUtf8(cp1252, kWestern); }

// The book of `file`, or nothing after printing its fault.
std::optional<TKeyBuch> loadBook(const std::string& file) {
    // The book is built inside the optional, so load fills the object that is later returned.
    std::optional<TKeyBuch> book(std::in_place);
    const int code = book->load(file);
    if (code == 0) return book;
    // The load code carries both the error number and the line, which keyErrorNumber and
    // keyErrorLine take apart.
    const int number = player::keyErrorNumber(code);
    std::cout << file << ':' << player::keyErrorLine(code) << ": Fehler " << number << ": "
              << german(player::keyErrorMessage(number)) << '\n';
    return std::nullopt;
}

std::string typeSummary(const TKeyBuch& book) {
    std::map<std::string, int> counts;
    // The map keeps type names sorted, so two problems of type A and one of type B give "A 2, B 1"
    // in that order.
    for (int n = 1; n <= book.problemCount; ++n) ++counts[player::typeName(book.problems[n].type)];
    std::string summary;
    for (const auto& [type, count] : counts)
        summary += (summary.empty() ? "" : ", ") + type + " " + std::to_string(count);
    return summary;
}

// The problem header as an author would write it for what was read.
std::string headerText(const TFrage& problem, const player::ProblemSource& source) {
    std::string header = std::to_string(problem.weight) + " " + player::typeName(problem.type);
    // A text page's header has only weight and type.
    if (player::isTextPage(problem.type)) return header;
    // memoLines is a single character; only a value other than '1' is written.
    if (problem.memoLines != '1') header += " memo=" + std::string(1, problem.memoLines);
    header += " time=" + std::to_string(problem.time);
    // sep appears only for list types; pos and neg appear for every type except key pages.
    if (player::isListType(problem.type)) header += " sep=\"" + std::string(1, source.options.separator) + "\"";
    if (!player::isKeyPage(problem.type))
        header += " pos=" + std::string(1, source.options.positive) + " neg=" + std::string(1, source.options.negative);
    return header;
}

// The first paragraph of the question that shows any text; a line ending with a backslash ends
// a paragraph.
std::string firstParagraph(std::string_view question) {
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < question.size();) {
        // When no CRLF follows, find gives npos and the line runs to the end of the text.
        const std::size_t lineEnd = std::min(question.find("\r\n", pos), question.size());
        // The last line always ends a paragraph; an empty line never does, because lineEnd equals
        // pos.
        const bool endsParagraph = lineEnd == question.size() || (lineEnd > pos && question[lineEnd - 1] == '\\');
        // After the last line pos passes the size, which ends the loop.
        pos = lineEnd + 2;
        if (!endsParagraph) continue;
        // The slice keeps its inner CRLFs and the final backslash; the conversion drops the line
        // ends and ignores a lone trailing backslash.
        std::string text = courseTextToUtf8(question.substr(start, lineEnd - start), kWestern);
        // A paragraph of blanks only is skipped, e.g. "\" followed by "Hallo" yields "Hallo".
        if (text.find_first_not_of(' ') != std::string::npos) return text;
        start = pos;
    }
    return {};
}

std::optional<int> problemNumber(const std::string& word, const TKeyBuch& book) {
    const auto number = env::parseDecimal(word);
    // Only 1 to problemCount is accepted; anything else, including text that is not a number, is
    // reported here.
    if (number && *number >= 1 && *number <= book.problemCount) return static_cast<int>(*number);
    std::cerr << "nerq-key: Aufgabe " << word << " gibt es nicht in " << book.filePath << " (1 bis "
              << book.problemCount << ")\n";
    return std::nullopt;
}

void printMessages(std::string_view messages, text::CodePage page) {
    std::size_t start = 0;
    while (start < messages.size()) {
        // Same CRLF splitting as firstParagraph: empty messages print nothing, and a trailing CRLF
        // adds no empty line.
        const std::size_t end = std::min(messages.find("\r\n", start), messages.size());
        std::cout << courseTextToUtf8(messages.substr(start, end - start), page) << '\n';
        start = end + 2;
    }
}

}  // namespace

int checkCommand(const std::vector<std::string>& files) {
    int exit = kOk;
    for (const std::string& file : files) {
        const auto book = loadBook(file);
        // A bad file does not stop the loop, so every file is reported, and one fault makes the
        // exit code kFailed.
        if (!book) {
            exit = kFailed;
            continue;
        }
        std::cout << file << ": " << book->problemCount << (book->problemCount == 1 ? " Aufgabe" : " Aufgaben");
        if (book->problemCount > 0) std::cout << ": " << typeSummary(*book);
        std::cout << '\n';
    }
    return exit;
}

int showCommand(const std::string& file) {
    const auto book = loadBook(file);
    if (!book) return kFailed;
    for (int n = 1; n <= book->problemCount; ++n) {
        const TFrage& problem = book->problems[n];
        // The mask of a Russian type is CP1251 text, like its messages.
        const auto maskPage = player::isRussian(problem.type) ? kCyrillic : kWestern;
        std::cout << n << "\tZeile " << book->sources[n].line << '\t' << headerText(problem, book->sources[n]) << '\t'
                  << firstParagraph(problem.questionText) << '\t' << courseTextToUtf8(problem.mask, maskPage) << '\n';
    }
    return kOk;
}

int answerCommand(const std::string& file, const std::string& number, const std::string& answerUtf8) {
    const auto book = loadBook(file);
    if (!book) return kFailed;
    const auto n = problemNumber(number, *book);
    if (!n) return kFailed;
    const TFrage& problem = book->problems[*n];
    std::string raw = typedAnswer(answerUtf8, player::isRussian(problem.type));
    if (player::isMultipleChoice(problem.type)) {
        // Text that is not made of choice numbers comes back unchanged; nothing comes back when a
        // number names no choice.
        const auto choices = choiceAnswer(raw, book->sources[*n].choiceCount);
        if (!choices) {
            std::cerr << "nerq-key: Aufgabe " << *n << " hat " << book->sources[*n].choiceCount
                      << " Auswahlzeilen; die Antwort nennt eine andere\n";
            return kFailed;
        }
        raw = *choices;
    }
    // The answer is prepared and evaluated with the same type and conditions the player uses.
    const player::PreparedAnswer prepared = player::prepareAnswer(problem.type, raw);
    const player::Evaluation result = player::evaluate(problem.type, prepared.text, problem.conditions);
    std::cout << "Ergebnis " << result.result << ": " << resultMeaning(result) << '\n';
    printMessages(result.messages, player::isRussian(problem.type) ? kCyrillic : kWestern);
    // The exit code is kOk for any evaluation result; only loading and argument faults fail.
    return kOk;
}

}  // namespace nerq::keytool
