#pragma once
// One solution line cut into its conditions and stored as the evaluation reads them: per
// condition a sign (kPositive or kNegative), the operator and the text.
#include <string>
#include <string_view>

#include "player/book/condition_rules.h"

namespace nerq::player {

// `plain` is the line after plainSolutionText. Throws KeyFault 13 (nothing left), 34 (a mark in
// a whole-line type), 24 (an empty condition), 18 (a mark without operator and text), 19 and the
// faults of the type's rules.
std::string storedSolutionLine(std::string_view plain, const SolutionRules& rules);

}  // namespace nerq::player
