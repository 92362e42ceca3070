#pragma once
// The header line of an exercise file: "KEYFILE", keywords that set the book's option bits,
// "typ=<type>" for the default type of the problems, and the file-level options.
#include <string>
#include <string_view>

#include "player/book/problem_source.h"
#include "player/book/type_word.h"

namespace nerq::player {

struct FileHeader {
    int optionBits = 0;
    ProblemType defaultType{8, '1'};  // "s" when the header names none
    std::string defaultTypeWord = "s";
    ProblemOptions options;  // time in seconds
};

// Throws KeyFault 4 when the line (trimmed of blanks and backslashes) does not begin with
// "KEYFILE", and the type and option faults of the rest.
FileHeader parseFileHeader(std::string_view line);

// The line without blanks and backslashes at both ends.
std::string_view trimHeaderLine(std::string_view line);

}  // namespace nerq::player
