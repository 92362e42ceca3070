/*
 * Splits a stored condition string into solution lines at each CR, and each line into conditions
 * that begin at a sign character, the byte after the sign being the operator and the text running
 * to the next sign.
 */
#include "player/evaluation/conditions.h"

#include "player/evaluation/evaluate.h"

namespace nerq::player::evaluation {
namespace {

bool isSign(char c) { return c == kPositive || c == kNegative; }

std::vector<Condition> readLine(std::string_view line) {
    std::vector<Condition> conditions;
    std::size_t pos = 0;
    while (pos < line.size()) {
        Condition condition;
        std::size_t textStart = pos;
        if (isSign(line[pos])) {
            condition.positive = line[pos] == kPositive;
            condition.op = pos + 1 < line.size() ? line[pos + 1] : kDefaultOperator;
            // A sign as the last byte gets the default operator and empty text; textStart is
            // clamped so substr never starts past the line's end.
            textStart = pos + 2 <= line.size() ? pos + 2 : line.size();
        } else {
            condition.op = kDefaultOperator;
        }
        std::size_t end = textStart;
        while (end < line.size() && !isSign(line[end])) ++end;
        condition.text = line.substr(textStart, end - textStart);
        conditions.push_back(condition);
        pos = end;
    }
    return conditions;
}

}  // namespace

SolutionLines readConditions(std::string_view stored, bool listType) {
    SolutionLines result;
    if (listType && !stored.empty()) {
        result.separator = stored.front();
        stored.remove_prefix(1);
    }
    // At least one line is always added: an empty string gives one line with no conditions, and a
    // trailing CR gives an empty last line.
    for (std::size_t start = 0;;) {
        const std::size_t end = stored.find(kLineSeparator, start);
        result.lines.push_back(readLine(stored.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return result;
}

}  // namespace nerq::player::evaluation
