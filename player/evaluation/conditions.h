#pragma once
// The stored conditions of a problem cut into solution lines and conditions.
#include <string_view>
#include <vector>

namespace nerq::player::evaluation {

struct Condition {
    bool positive = true;
    char op = '\0';
    std::string_view text;
};

struct SolutionLines {
    char separator = ' ';  // of the items of a list answer
    std::vector<std::vector<Condition>> lines;
};

// Lines at CR; a condition runs from its sign character to the next sign or the line's end.
// Text before the first sign (which the reader never stores) counts as a positive condition
// with the default operator; a sign at the very end has the default operator and no text.
// For list types the first character is the separator. The views point into `stored`.
SolutionLines readConditions(std::string_view stored, bool listType);

}  // namespace nerq::player::evaluation
