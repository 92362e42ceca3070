#pragma once
// A solution line as the author wrote it, made plain for the conditions: the stress marks become
// the evaluation's codes and groups, every other control word, the braces and the final
// backslash go, and "\\", "\{", "\}" stand for the characters themselves.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::player {

// Control bytes of the file are dropped (a tab counts as a blank): inside the stored conditions
// they would read as signs, line ends or pattern characters.
std::string plainSolutionText(std::string_view raw);

// Characters an answer needs to match the text: a group of alternatives counts as one.
std::size_t answerLength(std::string_view plain);

}  // namespace nerq::player
