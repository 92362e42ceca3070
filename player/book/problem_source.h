#pragma once
// What the reader knows of a problem beyond its record: where it stands in the file and the
// options it was read with. Authoring tools show it; the player does not need it.
#include <string>

namespace nerq::player {

// Options of the file header and a problem header.
struct ProblemOptions {
    char separator = ' ';  // between the items of a list answer
    char positive = '!';   // starts a positive condition
    char negative = '?';   // starts a negative condition
    int time = 0;          // file: seconds (0 = no limit); problem: percentage of the file's limit
};

struct ProblemSource {
    int line = 0;          // line of the "\page" line
    int headerLine = 0;    // line of the problem header
    std::string typeWord;  // the type as written, or the file's default type word
    ProblemOptions options;
    int choiceCount = 0;  // ".c" and ".r" lines of the menu
};

}  // namespace nerq::player
