#pragma once
// The join of a name stem and an ending (CP1251): the "#" and "v" placeholders, the soft stem
// end (a final apostrophe), a final "j" (the sound й), a final ь, a vowel stem, the velar
// alternation and the placement of the stress.
#include <string>

#include "lang/names/tail_description.h"

namespace nerq::names {

struct JoinedVariant {
    std::string stem;
    std::string ending;
};

// The tail gives the vowel for "#" and the no-alternation flag. Any bytes are accepted.
JoinedVariant joinStemAndEnding(std::string stem, std::string ending, const TTailDescription& tail);

}  // namespace nerq::names
