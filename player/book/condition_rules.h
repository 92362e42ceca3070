#pragma once
// What each problem type allows in a condition, and the form its text is stored in.
#include <string>
#include <string_view>

#include "player/book/problem_source.h"

namespace nerq::player {

struct SolutionRules {
    int type = 0;
    ProblemOptions options;
    int choiceCount = 0;  // choices of the menu, for the "m" types
};

// Throws KeyFault 19 when the type does not allow the operator (the default operator is
// kDefaultOperator).
void checkOperator(int type, char op);

// The text of one condition as stored: upper case, trimmed, numbers turned into characters …
// as the type wants. Throws KeyFault 20, 42 or 43 for a text the type refuses.
std::string storedConditionText(const SolutionRules& rules, char op, std::string_view text);

// The whole line of an "m" problem: the number of the right choice (1..choices) as a string of
// "-" with "+" at its place. Throws KeyFault 41.
std::string storedChoice(std::string_view text, int choiceCount);

// The whole line of a "k" or "k#" problem: a hexadecimal key code of up to four significant
// digits. Throws KeyFault 39.
void checkKeyCode(std::string_view text);

// The whole line of a "k!" problem: blank-separated numbers 1..254 as the characters of those
// codes. Throws KeyFault 39.
std::string storedKeyCodes(std::string_view text);

}  // namespace nerq::player
