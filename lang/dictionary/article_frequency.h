#pragma once
// The frequency of an entry (FW class, FQ rank): "P" as pop-up, "T" as text, "h" on one line,
// "n" with the lexeme status; neither "P" nor "T": the stored class, else the rank, padded
// with "0" to the width of a first option digit 2-7.
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

std::string renderFrequency(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
