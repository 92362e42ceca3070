#pragma once
// The options of a file header or a problem header: blank-separated "name=value" words, each
// checked against the type it applies to.
#include <string>
#include <string_view>
#include <vector>

#include "player/book/problem_source.h"

namespace nerq::player {

enum class OptionLevel {
    File,     // a negative "time" is turned positive
    Problem,  // a negative "time" is a fault (25)
};

// The blank-separated words of a header; blanks around "=" do not split ("time = 50").
std::vector<std::string> headerWords(std::string_view text);

// Applies one "name=value" word for a problem of type `type`. Throws KeyFault 30 (no "=",
// unknown name, any option on a plain "t" page), 26/25 (time), 23/33 (sep), 12/35 (pos),
// 12/21 (neg), 22 (equal marks).
void applyOption(std::string_view word, int type, ProblemOptions& options, OptionLevel level);

}  // namespace nerq::player
