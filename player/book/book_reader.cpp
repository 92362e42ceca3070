/*
 * Turns the text of an exercise file into a TKeyBuch. readKeyText hands the bytes to a BookReader,
 * whose read() takes the frame (the first-line mark, the KEYFILE header and the lines up to the
 * first block start), then one problem per page line, and at the end derives the book-wide fields.
 * readProblem sends text pages to readTextPage; every other problem goes through
 * readQuestionAndMenu, readHint, an optional mask and preset, and readSolutions, in that file
 * order. All readers share the line cursor lines_ and leave it on the line that starts the next
 * block. Any fault is thrown as a KeyFault, which readKeyText packs into a number.
 */
#include "player/book/book_reader.h"

#include <algorithm>
#include <filesystem>
#include <new>

#include "player/book/key_fault.h"
#include "player/book/mask.h"
#include "player/book/menu.h"
#include "player/book/offered_modes.h"
#include "player/book/problem_header.h"
#include "player/book/problem_type.h"
#include "player/book/solution_line.h"
#include "player/book/solution_markup.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

constexpr std::string_view kLanguageMark = "##LANG##";
constexpr std::string_view kEndOfUnit = "Ende einer Lerneinheit";
constexpr std::string_view kNoFrame = "\\box0";
constexpr std::string_view kPageContext = "\\cred";
constexpr std::string_view kQuote = "'";
// In a language-marked book a sentence whose solution holds "\{" with more than this many
// characters after it is answered in a memo field.
constexpr std::size_t kLongSentenceTail = 70;
constexpr int kLongSentenceStep = kTypeLongSentence - kTypeSentence;

bool hasLanguageMark(std::string_view line) {
    // Finds the mark anywhere in the line. ASCII lower-case letters of the line are folded to
    // upper case first, so "##lang##" counts too; every other byte must match exactly.
    return std::search(line.begin(), line.end(), kLanguageMark.begin(), kLanguageMark.end(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a) == b;
           }) != line.end();
}

void appendLine(std::string& text, std::string_view line) {
    // Joins lines with CR LF and puts no separator before the first one.
    if (!text.empty()) text += kCrLf;
    text += line;
}

// A solution line that begins with one of these marks means the block has run into the next one
// without its end mark.
bool endsSolutionBlockWrongly(std::string_view line) {
    return startsWith(line, kPageMark) || startsWith(line, kFirstLineMark) || startsWith(line, kHintMark) ||
           startsWith(line, kSolutionMark);
}

bool becomesLongSentence(int type, std::string_view rawLine) {
    if (!isSentence(type) || isLongSentence(type)) return false;
    const std::size_t brace = rawLine.find("\\{");
    // Counts from the character after the backslash, so the brace itself is included. A brace at
    // index 10 in an 82-character line gives 82 - 10 - 1 = 71, which is above 70, so the sentence
    // becomes long.
    return brace != std::string_view::npos && rawLine.size() - brace - 1 > kLongSentenceTail;
}

// These types need a mask with an input field; long sentences are answered in a memo field
// instead.
bool needsInputField(int type) { return isShortAnswer(type) || (isSentence(type) && !isLongSentence(type)); }

std::string fileNameWithoutExtension(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // Drops the last four characters, the extension with its dot: "lekt3.key" gives "lekt3". A
    // name shorter than four characters gives an empty string.
    return name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace

int readKeyText(TKeyBuch& book, std::string content) {
    book.fileText = std::move(content);
    // The reader works on book.fileText, the copy the book keeps, and not on the moved-from
    // parameter.
    BookReader reader(book, book.fileText);
    try {
        reader.read();
        return kKeyOk;
    } catch (const KeyFault& fault) {
        // lineNumber() still tells where reading stood when the fault was thrown, so the packed
        // code points at that line.
        return packKeyError(fault.number, reader.lineNumber());
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a fault, with the line reached so far.
        return packKeyError(kKeyOutOfMemory, reader.lineNumber());
    }
}

void BookReader::read() {
    readFrame();
    while (true) {
        // Every problem must begin at a page mark. readProblem leaves the cursor on the next block
        // start or at the end, so the loop stops only when the input is used up.
        if (!startsWith(lines_.line(), kPageMark)) fail(kKeyPageExpected);
        readProblem();
        if (lines_.atEnd()) break;
    }
    finish();
}

void BookReader::readFrame() {
    // The first line must be the first-line mark and the second the KEYFILE header; the header's
    // option bits and time become the book's defaults.
    lines_.need();
    if (!startsWith(lines_.line(), kFirstLineMark)) fail(kKeyBadFirstLine);
    lines_.need();
    header_ = parseFileHeader(lines_.line());
    book_.options = header_.optionBits;
    book_.timeLimit = header_.options.time;
    lines_.need();
    // Lines between the header and the first block start are skipped. Any one of them that carries
    // the language mark turns on the language-marked handling in readSolutions.
    while (!isBlockStart(lines_.line())) {
        if (hasLanguageMark(lines_.line())) book_.languageMarked = true;
        lines_.need();
    }
}

void BookReader::readProblem() {
    TFrage problem;
    ProblemSource source;
    const std::string_view page = lines_.line();
    // The byte position is taken while the cursor is still on the page line.
    problem.filePosition = static_cast<std::int32_t>(lines_.position());
    source.line = lines_.lineNumber();
    problem.pageFrame = contains(page, kNoFrame) ? 0 : 1;
    // The token runs from "\cred" to the next blank. With no blank, find gives npos and the token
    // runs to the end of the line.
    if (const std::size_t at = page.find(kPageContext); at != std::string_view::npos)
        problem.pageContext = page.substr(at, page.find(' ', at) - at);

    lines_.need();
    source.headerLine = lines_.lineNumber();
    const ProblemHeader header = parseProblemHeader(lines_.line(), header_);
    problem.weight = static_cast<std::uint8_t>(header.weight);
    problem.type = header.type.code;
    problem.memoLines = header.type.memoLines;
    problem.time = header.options.time;
    source.typeWord = header.typeWord;
    source.options = header.options;

    // A part start records the 1-based number of the problem about to be added, then is kept as a
    // plain text page. back() expects partStarts to hold an entry already.
    if (problem.type == kTypePartStart) {
        // A part that starts with the first problem is the first part, not an empty one before it.
        if (book_.partStarts.back() != book_.problemCount + 1) book_.partStarts.push_back(book_.problemCount + 1);
        problem.type = kTypeText;
    }
    if (isTextPage(problem.type)) {
        readTextPage(problem);
        addProblem(std::move(problem), std::move(source));
        return;
    }
    readExercise(problem, source);
    // An exercise of weight 0 is still read, so its faults are reported, but it is not kept. Text
    // pages are kept whatever their weight.
    if (problem.weight > 0) addProblem(std::move(problem), std::move(source));
}

void BookReader::readTextPage(TFrage& problem) {
    problem.time = 0;
    // Only plain text pages lose their weight; other text page types, such as the memo page of the
    // hand-in test, keep theirs.
    if (problem.type == kTypeText) problem.weight = 0;
    // A page header that is the last line of the file becomes the end-of-unit page.
    if (!lines_.advance()) {
        problem.questionText = kEndOfUnit;
        return;
    }
    // Collects text up to the next block start or a quoted line. A quoted line is the page's
    // preset, as on the note page of a handed-in file.
    while (!isBlockStart(lines_.line()) && !startsWith(lines_.line(), kQuote)) {
        appendLine(problem.questionText, lines_.line());
        if (!lines_.advance()) return;
    }
    if (startsWith(lines_.line(), kQuote)) {
        problem.preset = unquoteLine(continuedLine({kBlockEndMark}), kKeyBadPreset);
        lines_.skipToBlockStart();
    }
}

void BookReader::readExercise(TFrage& problem, ProblemSource& source) {
    readQuestionAndMenu(problem, source);
    readHint(problem);
    lines_.need();
    // The first quoted line is always the mask and a second one the preset. A preset therefore
    // needs a mask line before it, which is why a handed-in file writes an empty one.
    if (startsWith(lines_.line(), kQuote)) {
        readMask(problem);
        lines_.need();
        if (startsWith(lines_.line(), kQuote)) {
            problem.preset = unquoteLine(continuedLine({kBlockEndMark}), kKeyBadPreset);
            lines_.need();
        }
    }
    if (!startsWith(lines_.line(), kSolutionMark)) fail(kKeySolutionBlockExpected);
    readSolutions(problem, source);
    lines_.skipToBlockStart();
}

void BookReader::readQuestionAndMenu(TFrage& problem, ProblemSource& source) {
    lines_.need();
    problem.questionText = lines_.line();  // the first line is the question's, whatever it is
    lines_.need();
    while (!isBlockStart(lines_.line())) {
        appendLine(problem.questionText, lines_.line());
        lines_.need();
    }
    // Lines starting with "." are menu entries, each possibly continued over several lines. Their
    // count becomes the choice count that the "m" rules check against, and the built menu is
    // appended to the question.
    if (startsWith(lines_.line(), ".")) {
        MenuBuilder menu;
        do {
            menu.add(continuedLine({".", kHintMark}));
            lines_.need();
        } while (startsWith(lines_.line(), "."));
        appendLine(problem.questionText, menu.text());
        source.choiceCount = menu.choiceCount();
        // After the menu, the hint block must follow.
        if (!startsWith(lines_.line(), kHintMark)) fail(kKeyHintExpected);
    } else if (!startsWith(lines_.line(), kHintMark)) {
        fail(kKeyMenuOrHintExpected);
    }
}

void BookReader::readHint(TFrage& problem) {
    // Runs with the cursor on the hint mark, which readQuestionAndMenu has checked.
    problem.hintFrame = contains(lines_.line(), kNoFrame) ? 0 : 1;
    lines_.need();
    while (!isBlockStart(lines_.line())) {
        appendLine(problem.hintText, lines_.line());
        lines_.need();
    }
    // The hint must close with the block end mark, not with another block start.
    if (!startsWith(lines_.line(), kBlockEndMark)) fail(kKeyBlockEndExpected);
}

void BookReader::readMask(TFrage& problem) {
    const std::string line = continuedLine({kBlockEndMark});
    const std::string_view mask = unquoteLine(line, kKeyBadMask);
    // An empty mask is allowed for every type. A long sentence may have no other, and a type that
    // needs an input field needs a mask that contains one.
    if (isLongSentence(problem.type) && !mask.empty()) fail(kKeyMaskForLongSentence);
    if (!mask.empty() && !hasField(parseMask(mask)) && needsInputField(problem.type)) fail(kKeyBadMask);
    problem.mask = mask;
}

void BookReader::readSolutions(TFrage& problem, const ProblemSource& source) {
    lines_.need();
    // A solution block that closes at once holds no solution, which is a fault.
    if (startsWith(lines_.line(), kBlockEndMark)) fail(kKeyNoSolution);
    SolutionRules rules{problem.type, source.options, source.choiceCount};
    std::size_t longest = 0;
    bool first = true;
    while (!startsWith(lines_.line(), kBlockEndMark)) {
        if (endsSolutionBlockWrongly(lines_.line())) fail(kKeyBlockEndExpected);
        const std::string raw = continuedLine({kBlockEndMark});
        // The first line long enough promotes the problem, and rules.type follows so the remaining
        // lines are stored by the long-sentence rules. Lines stored before keep the plain
        // sentence's form.
        if (book_.languageMarked && becomesLongSentence(problem.type, raw)) {
            problem.type += kLongSentenceStep;
            problem.memoLines = '3';
            rules.type = problem.type;
        }
        const std::string plain = plainSolutionText(raw);
        // The longest answer over all lines sets the width of the default mask.
        longest = std::max(longest, answerLength(plain));
        // Conditions of successive lines are separated by kLineSeparator, and the written lines by
        // CR LF.
        if (!first) {
            problem.conditions += kLineSeparator;
            problem.solutionText += kCrLf;
        }
        first = false;
        problem.conditions += storedSolutionLine(plain, rules);
        problem.solutionText += raw;
        lines_.need();
    }
    if (isListType(problem.type)) {
        // For list types the separator from the options comes first in both strings.
        problem.conditions.insert(problem.conditions.begin(), source.options.separator);
        problem.solutionText.insert(problem.solutionText.begin(), source.options.separator);
    }
    // An empty mask line (the results file writes one) asks for the same field as none.
    if (problem.mask.empty() && !isLongSentence(problem.type)) problem.mask = defaultMask(longest);
    // The promotion above always sets '3', so only a long sentence that arrived with one memo line
    // returns to the plain sentence type here.
    if (book_.languageMarked && isLongSentence(problem.type) && problem.memoLines == '1')
        problem.type -= kLongSentenceStep;
}

std::string BookReader::continuedLine(std::initializer_list<std::string_view> forbidden) {
    std::string joined(lines_.line());
    // The ending backslash stays in the result, and lines are joined with nothing between them. A
    // line that already ends with a backslash is returned alone.
    while (!joined.ends_with('\\')) {
        lines_.need();
        for (const std::string_view start : forbidden)
            if (startsWith(lines_.line(), start)) fail(kKeyContinuationExpected);
        joined += lines_.line();
    }
    return joined;
}

void BookReader::addProblem(TFrage problem, ProblemSource source) {
    // problems, sources and problemCount grow together, so an index into one fits the others.
    book_.problems.push_back(std::move(problem));
    book_.sources.push_back(std::move(source));
    ++book_.problemCount;
}

void BookReader::finish() {
    book_.fileName = fileNameWithoutExtension(book_.filePath);
    // The offered modes depend on the option bits and the file name; the hand-in tests show this
    // with names that differ only in their last digit.
    const ModeOffer offer = offeredModes(book_.options, book_.fileName);
    book_.offeredModes = offer.modes;
    if (offer.noTimeLimit) book_.timeLimit = 0;
    book_.startMode = startingMode(offer.modes, book_.presetMode);
    // Multiplied in long long before dividing, so a large limit times the factor cannot overflow
    // int: 900 s with a factor of 150 gives 1350.
    book_.scaledTimeLimit = static_cast<int>(static_cast<long long>(book_.timeLimit) * book_.timeFactor / 100);
    book_.testat = (book_.options & kOptionTestat) != 0;
    book_.correctionDone = offer.correctionDone;
    book_.correctionReturned = offer.correctionReturned;
    // The run covers every problem read, from 1 to problemCount.
    book_.firstProblem = 1;
    book_.lastProblem = book_.problemCount;
    book_.startTime = std::chrono::system_clock::now();
}

}  // namespace nerq::player
