#pragma once
// The stem of an irregular verb in another tense: the infinitive stem with its last vowel
// replaced, the consonant after it adjusted to the new vowel's length (griff, aß, kam).
#include <string>
#include <string_view>

#include "lang/verbgen/verb_lists.h"

namespace nerq::verbgen {

// The stem that the variant gives, or its full form when it has one.
std::string changedStem(std::string_view stem, const StemVariant& variant);

}  // namespace nerq::verbgen
