#pragma once
// What a result code of the evaluation means for the player, in words for authors.
#include <string>

#include "player/evaluation/evaluate.h"

namespace nerq::keytool {

std::string resultMeaning(const player::Evaluation& result);

}  // namespace nerq::keytool
