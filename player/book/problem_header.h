#pragma once
// The header line of a problem: the weight, perhaps the type, then options ("1 s_!# time=50").
#include <string>
#include <string_view>

#include "player/book/file_header.h"
#include "player/book/problem_source.h"
#include "player/book/type_word.h"

namespace nerq::player {

struct ProblemHeader {
    int weight = 0;
    ProblemType type;
    std::string typeWord;
    ProblemOptions options;  // time as a percentage of the file's limit, 100 unless given
};

// Throws KeyFault 31 (empty), 32 (no leading weight 0..255) and the type and option faults.
ProblemHeader parseProblemHeader(std::string_view line, const FileHeader& file);

}  // namespace nerq::player
