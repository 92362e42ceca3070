#pragma once
// An ending written as its parts: the chain is split at "_" (one part per suffix of the code,
// the last part usually the case ending); with rich text each part gets its colour, and with
// descriptions each part of a coded ending is preceded by a hidden pop-up description.
#include <string>
#include <string_view>
#include <vector>

#include "lang/names/name_options.h"

namespace nerq::names {

// The parts of an ending. A final "_" ends the part before it and opens no empty part.
std::vector<std::string_view> endingParts(std::string_view ending);

// code is the suffix code of the chain line, empty for a literal ending; descriptions are the
// lines of the suffix description list.
std::string renderEnding(std::string_view ending, std::string_view code, const NameOptions& options,
                         const std::vector<std::string>& descriptions);

}  // namespace nerq::names
