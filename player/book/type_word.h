#pragma once
// Reading a type word ("s_!#", "SL3", "sg5", "m+") into its code and memo line count.
#include <string_view>

namespace nerq::player {

struct ProblemType {
    int code = 0;
    char memoLines = '1';  // from "L<digit>", "g<digit>" or "g" (2); else '1'
};

// Throws KeyFault 16 (empty), 27 (unknown base letter), 15 ("L" without its digit),
// 28 (characters left over) or 29 (a code that does not exist).
ProblemType parseTypeWord(std::string_view word);

}  // namespace nerq::player
