#pragma once
// A handed-in test opened again: each problem shows the answer written into the file as its
// preset, evaluated as if just given, with its hint and, for a wrong one, its solution.
#include <string>
#include <string_view>

#include "player/book/frage.h"

namespace nerq::player {

// The preset as the learner typed it: without its "{\cchs204 " wrapper, "\acu " and "\gra "
// back as "/" and "\", and the escaped "\{", "\}" and "\\" as the characters.
std::string presetAsTyped(std::string_view preset);

// A message of the evaluation as a page shows it: characters 1 and 2, which open and close
// groups inside conditions, as "[" and "]".
std::string shownFeedback(std::string message);

// Evaluates the preset of `problem` as its answer, storing answer and feedback; true when it is
// right.
bool reviewPreset(TFrage& problem);

}  // namespace nerq::player
