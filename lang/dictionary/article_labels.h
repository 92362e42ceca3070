#pragma once
// Style and usage labels (SE) and the lexeme status (NE) of an entry.
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// SE: "T" long labels, "L" labels as pop-ups, "C" taboo style, "P" overview pop-up, a digit
// 0-3 compares it with the taboo level of the style layer ("\true " when below).
std::string renderStyleLabels(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

// NE: "T1"/"T3" a noun phrase introducing the headword, "...U" the rarity, "T" the label, "H"
// the label as pop-up, "h" without; no options the stored value.
std::string renderLexemeStatus(const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
