/*
 * Turns the key book's rich-text lines into the results file of one hand-in. ResultsWriter first
 * inserts a dated correction page before the first page. It then walks the problems in order,
 * finds each problem's "\page" line, and writes either the answer preset of a correction page or a
 * verdict with the given answer. Last, it appends a summary page with the counts and the grade.
 * Insertions go through insert(), which adds to shift_ so the reader's line numbers still find
 * later pages, while position_ keeps the search moving forward; the counts gathered along the way
 * are returned with the lines.
 */
#include "player/results/results_text.h"

#include <algorithm>
#include <functional>

#include "common/text/codepage.h"
#include "player/book/key_buch.h"
#include "player/book/problem_type.h"
#include "player/evaluation/answer_text.h"
#include "player/results/date_format.h"
#include "player/results/result_format.h"

namespace nerq::player {
namespace {

using text::de;

bool startsWith(const std::string& line, std::string_view prefix) { return line.rfind(prefix, 0) == 0; }
bool isPageLine(const std::string& line) { return startsWith(line, "\\page"); }

// A plain answer written as a line of the file: a line break would cut the page, braces and
// backslashes would open rich-text groups, and a leading block mark would start a block.
std::string plainAnswerText(std::string_view answer) {
    // For example, "a{b}" becomes "a\{b\}", a CRLF becomes two blanks, and ".x" becomes "{}.x",
    // where the empty group keeps the dot from leading the line.
    std::string out;
    for (const char c : answer) {
        if (c == '\r' || c == '\n') {
            out += ' ';
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    if (startsWith(out, ".") || startsWith(out, "'")) out.insert(0, "{}");
    return out;
}

// A preset holds no quote of its own: the reader would refuse the file. It is written as the
// typographic quote, which reads the same.
std::string presetText(std::string shown) {
    // Every single quote inside is swapped first; then the line is framed as a preset, with a
    // leading quote and a closing backslash.
    std::replace(shown.begin(), shown.end(), '\'', '\x92');
    return "'" + shown + "\\";
}

std::string shownAnswer(const TFrage& problem) {
    // Answers of Russian problem types are shown through displayForm and inCyrillic, not through
    // plainAnswerText.
    if (isRussian(problem.type)) return inCyrillic(displayForm(problem.answer));
    return plainAnswerText(problem.answer);
}

class ResultsWriter {
public:
    ResultsWriter(std::vector<std::string> lines, const TKeyBuch& book, const HandIn& handIn)
        : lines_(std::move(lines)), book_(book), handIn_(handIn) {}

    ResultsText write() {
        // Only the second line is checked, and only its first "TESTAT" is replaced.
        if (!book_.correctionReturned && lines_.size() > 1) replaceFirst(lines_[1], "TESTAT", "KORREKTUR");
        insertCorrectionPage();
        // Problems are numbered from 1, and the bound on problems.size() keeps n inside the vector
        // when problemCount is larger.
        for (int n = 1; n <= book_.problemCount && n < static_cast<int>(book_.problems.size()); ++n) writeProblem(n);
        appendSummary();
        return {std::move(lines_), counts_};
    }

private:
    static void replaceFirst(std::string& line, std::string_view what, std::string_view by) {
        if (const size_t at = line.find(what); at != std::string::npos) line.replace(at, what.size(), by);
    }

    std::string dated() const {
        return (book_.correctionReturned ? " Korrektur zum TESTAT vom " : " TESTAT vom ") + shortDate(handIn_.now) + "\\";
    }

    void insertCorrectionPage() {
        std::string path;
        // Backslashes in the path are doubled so the line does not read them as rich-text marks.
        for (const char c : book_.filePath) path += c == '\\' ? std::string("\\\\") : std::string(1, c);
        const size_t at = nextPage(0);
        lines_.insert(lines_.begin() + static_cast<long>(at),
                      {"\\page \\kr\\", "0 t\\", "\\", dated(), "\\", de(" Lösungen zur Datei ") + path + "\\",
                       " von " + handIn_.userName + " an " + handIn_.computerName + "\\", "\\"});
        // Eight lines go in before the first page, or at the end when there is none. The search
        // resumes after them, and shift_ starts at eight so the reader's line numbers map past
        // them.
        position_ = at + 8;
        shift_ = 8;
    }

    // Index of the first "\page" line at or after `from`, the end when there is none.
    size_t nextPage(size_t from) const {
        while (from < lines_.size() && !isPageLine(lines_[from])) ++from;
        return from;
    }
    // Index of the next non-empty line after `at` before the page's end, or that end.
    size_t nextLine(size_t at, size_t end) const {
        ++at;
        while (at < end && lines_[at].empty()) ++at;
        return at;
    }
    size_t findIn(size_t from, size_t end, const std::function<bool(const std::string&)>& wanted) const {
        while (from < end && !wanted(lines_[from])) ++from;
        return from;
    }
    void insert(size_t at, std::vector<std::string> added) {
        lines_.insert(lines_.begin() + static_cast<long>(at), added.begin(), added.end());
        shift_ += static_cast<long>(added.size());
    }

    // The problem's "\page" line: the first one at or after the line the reader found it in
    // (pages the reader dropped, such as weight 0 problems, are passed over).
    size_t pageOf(int n) const {
        long from = static_cast<long>(position_);
        if (n < static_cast<int>(book_.sources.size()) && book_.sources[static_cast<size_t>(n)].line > 0)
            from = std::max(from, book_.sources[static_cast<size_t>(n)].line - 1 + shift_);
        return nextPage(static_cast<size_t>(from));
    }

    void writeProblem(int n) {
        const TFrage& problem = book_.problems[static_cast<size_t>(n)];
        const size_t page = pageOf(n);
        // A problem whose page is not found is skipped and counted nowhere.
        if (page >= lines_.size()) return;
        // The next problem's search starts after this page, even when nothing is written here.
        position_ = page + 1;
        // A page marked "\kr" is a correction page; text pages get no verdict and are not counted.
        if (lines_[page].find("\\kr") != std::string::npos) {
            writeCorrectionPageAnswer(problem, page);
        } else if (!isTextPage(problem.type)) {
            writeVerdict(problem, page);
        }
    }

    void writeCorrectionPageAnswer(const TFrage& problem, size_t page) {
        const size_t end = nextPage(page + 1);
        const size_t header = nextLine(page, end);
        // Only a correction page whose first non-empty line starts with "0 tg" takes an answer.
        if (header >= end || !startsWith(lines_[header], "0 tg")) return;
        const size_t preset = findIn(header + 1, end, [](const std::string& l) { return startsWith(l, "'"); });
        if (preset < end) {
            lines_[preset] = presetText(plainAnswerText(problem.answer));
        } else {
            // Without a preset line, one is added as the page's last line; insert updates shift_
            // for the later pages.
            insert(end, {presetText(plainAnswerText(problem.answer))});
        }
    }

    void writeVerdict(const TFrage& problem, size_t page) {
        const bool choice = isMultipleChoice(problem.type);
        size_t end = nextPage(page + 1);
        const size_t block = findIn(page + 1, end, [choice](const std::string& l) {
            // For multiple choice, the verdict goes before the first option line (one starting
            // with a dot) when that line comes before the hint block.
            return startsWith(l, "{\\kh") || (choice && startsWith(l, "."));
        });
        if (block >= end) return;  // no hint block: nothing of the frame to write into
        // A problem counts as asked only once a place for its verdict is found.
        ++counts_.asked;
        insert(block, verdictLines(problem, choice));
        // The page end is looked up again because the insertion moved it.
        end = nextPage(page + 1);
        // The search starts at the insertion point, so it finds the hint block even when the
        // verdict went before the options.
        const size_t hint = findIn(block, end, [](const std::string& l) { return startsWith(l, "{\\kh"); });
        const size_t hintEnd = findIn(hint + 1, end, [](const std::string& l) { return startsWith(l, "}\\"); });
        if (hintEnd >= end) return;
        size_t mask = nextLine(hintEnd, end);
        // The first non-empty line after the hint block must be a mask line starting with a quote;
        // when it is missing, "'\" is added right after the block.
        if (mask >= end || !startsWith(lines_[mask], "'")) {
            insert(hintEnd + 1, {"'\\"});
            mask = hintEnd + 1;
            end = nextPage(page + 1);
        }
        // The preset is the next non-empty line after the mask. An existing one is overwritten;
        // otherwise one is inserted after the mask.
        const size_t preset = nextLine(mask, end);
        if (preset < end && startsWith(lines_[preset], "'")) {
            lines_[preset] = presetText(shownAnswer(problem));
        } else {
            insert(mask + 1, {presetText(shownAnswer(problem))});
        }
    }

    std::vector<std::string> verdictLines(const TFrage& problem, bool choice) {
        // An empty answer gets its own two lines and adds to neither right nor wrong.
        if (problem.answer.empty())
            return {"------------------------------------------------------------\\",
                    "Als falsch zu werten, da Sie keine L\xF6sung eingegeben hatten.\\"};
        std::vector<std::string> out;
        if (choice) {
            out = {"-------------------------------\\", "Sie hatten wie hier angekreuzt.\\"};
        } else {
            out = {"---------------------------------\\", "Als L\xF6sung hatten Sie eingegeben:\\", shownAnswer(problem) + "\\"};
        }
        // Only a lastResult of 1 counts as right; any other value counts as wrong.
        if (problem.lastResult == 1) {
            ++counts_.right;
            out.push_back("Diese L\xF6sung war {\\cs105 korrekt}!\\");
        } else {
            ++counts_.wrong;
            out.push_back("Diese L\xF6sung war leider {\\cs124 falsch} - bitte korrigieren Sie!\\");
        }
        return out;
    }

    void appendSummary() {
        // Shares are taken of the problems counted as asked, so pages without a hint block do not
        // lower them.
        const auto share = [&](int count) { return " = " + percentText(count, counts_.asked) + "%\\"; };
        const std::vector<std::string> summary = {
            "\\page \\kr\\",
            "0 t\\",
            dated(),
            "\\",
            "Ergebnisse zur Datei " + book_.fileName + " von " + handIn_.userName + "\\",
            "\\",
            countText("   Insgesamt gestellte Aufgaben        : %4d\\", counts_.asked),
            countText("          davon richtig beantwortet    : %4d", counts_.right) + share(counts_.right),
            countText("          davon falsch beantwortet     : %4d", counts_.wrong) + share(counts_.wrong),
            countText("          davon gar nicht beantwortet  : %4d", counts_.unanswered()) + share(counts_.unanswered()),
            de("   Benötigte Zeit:   ") + elapsedText(handIn_.elapsedSeconds) + "\\",
            "\\",
            countText("Dies entspricht der Note %2d !\\", counts_.grade()),
            "\\",
        };
        // The summary is always appended last, as a page of its own after every problem page.
        lines_.insert(lines_.end(), summary.begin(), summary.end());
    }

    std::vector<std::string> lines_;
    const TKeyBuch& book_;
    const HandIn& handIn_;
    ResultCounts counts_;
    size_t position_ = 0;  // where the search for the next problem's page goes on
    long shift_ = 0;       // lines inserted so far, to map the reader's line numbers
};

}  // namespace

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // Either CR or LF ends a line, and a CRLF pair counts once: "a\r\n\r\nb" gives "a", "",
        // "b". A final line break adds no empty line.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

ResultsText buildResultsText(std::vector<std::string> keyLines, const TKeyBuch& book, const HandIn& handIn) {
    // The lines are moved into the writer, which changes them in place and hands them back inside
    // ResultsText.
    return ResultsWriter(std::move(keyLines), book, handIn).write();
}

}  // namespace nerq::player
