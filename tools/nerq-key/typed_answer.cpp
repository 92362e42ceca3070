/*
 * Turns a UTF-8 terminal answer into course bytes. For multiple-choice problems it also turns
 * choice numbers into a string with one '+' or '-' per choice. A Russian answer goes through
 * markedFromUtf8, and its "\acu ", "\gra " and "\dot " words are then rewritten to the learner's
 * "/", "\" or nothing.
 */
#include "tools/nerq-key/typed_answer.h"

#include <algorithm>

#include "common/text/marked_utf8.h"
#include "player/book/course_text.h"

namespace nerq::keytool {
namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so "\gra " becoming "\" is not scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string typedAnswer(std::string_view utf8, bool russian) {
    if (!russian) return player::courseBytesFromUtf8(utf8);
    std::string answer = text::markedFromUtf8(utf8);
    replaceAll(answer, "\\acu ", "/");
    replaceAll(answer, "\\gra ", "\\");
    replaceAll(answer, "\\dot ", "");
    return answer;
}

std::optional<std::string> choiceAnswer(std::string_view answer, int choiceCount) {
    // The numbers form needs at least one digit and nothing but digits, blanks, commas and
    // semicolons; "+-+" or an empty answer is returned as it is.
    const bool numbers = std::any_of(answer.begin(), answer.end(), isDigit) &&
                         std::all_of(answer.begin(), answer.end(),
                                     [](char c) { return isDigit(c) || c == ' ' || c == ',' || c == ';'; });
    if (!numbers) return std::string(answer);
    // Every choice starts unmarked.
    std::string marks(static_cast<std::size_t>(choiceCount), '-');
    int number = 0;
    bool inNumber = false;
    bool named = true;
    auto finish = [&] {
        // One number out of range, 0 included, fails the whole answer. After that no further marks
        // are set.
        if (inNumber && (number < 1 || number > choiceCount)) named = false;
        if (inNumber && named) marks[static_cast<std::size_t>(number - 1)] = '+';
        number = 0;
        inNumber = false;
    };
    for (const char c : answer) {
        if (isDigit(c)) {
            // Capping at 10000 keeps a long run of digits from overflowing int.
            number = std::min(number * 10 + (c - '0'), 10000);
            inNumber = true;
        } else {
            finish();
        }
    }
    // The last number has no separator after it, so it is finished here; e.g. "1 3" with four
    // choices gives "+-+-", and "2,2" marks choice 2 once.
    finish();
    if (!named) return std::nullopt;
    return marks;
}

}  // namespace nerq::keytool
