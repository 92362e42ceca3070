#include "player/evaluation/evaluate.h"

#include "player/evaluation/answer_types.h"
#include "player/evaluation/comparator.h"
#include "player/evaluation/conditions.h"

namespace nerq::player {
namespace {

using evaluation::Comparator;
using evaluation::Condition;

// Runs of blanks become one blank.
std::string withSingleBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

// A line holds when all its conditions hold; the first that fails gives the line's message.
// A line without conditions (never stored by the reader) holds for no answer.
bool lineHolds(Comparator& comparator, const std::vector<Condition>& line, char separator,
               std::string& message) {
    if (line.empty()) {
        message = comparator.unknownAnswerMessage();
        return false;
    }
    for (const Condition& condition : line) {
        if (!comparator.holds(condition, separator, message)) return false;
    }
    return true;
}

}  // namespace

Evaluation evaluate(int type, std::string_view answer, std::string_view conditions) {
    Evaluation outcome;
    if (const int control = controlAnswerResult(answer); control != 0) {
        outcome.result = control;
        if (control == result_code::kJump) outcome.jumpTo = jumpTarget(answer);
        return outcome;
    }
    if (evaluation::isAlwaysRight(type)) {
        outcome.result = result_code::kRight;
        return outcome;
    }
    const std::string compared =
        evaluation::isTypedAnswer(type) ? withSingleBlanks(answer) : std::string(answer);
    const std::unique_ptr<Comparator> comparator = evaluation::makeComparator(type, compared);
    if (!comparator) return outcome;  // wrong: the types that nothing can answer

    const evaluation::SolutionLines solution =
        evaluation::readConditions(conditions, evaluation::isListType(type));
    std::string message;
    for (std::size_t n = 0; n < solution.lines.size(); ++n) {
        if (lineHolds(*comparator, solution.lines[n], solution.separator, message)) {
            outcome.result = result_code::kRight;
            outcome.firstLineMessage.clear();
            return outcome;
        }
        outcome.messages += std::to_string(n + 1) + ": " + message + "\r\n";
        if (n == 0) outcome.firstLineMessage = message;
    }
    return outcome;
}

}  // namespace nerq::player
