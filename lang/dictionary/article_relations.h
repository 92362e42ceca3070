#pragma once
// The article parts that list related entries: synonyms (SY), duplicates (DUB with "T").
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// The synonym field, with the duplicates after it (alone when there are no synonyms). Options: "[HEADWORD]" first shows that headword instead of the entry's
// (an adverb showing its adjective's synonyms); a digit n: the n-th synonym's name only; "G": all
// names, one a line, "%" marking substandard ones; "P": substandard synonyms shown (else left
// out and announced); "t0"-"t3": taboo threshold; "p": the field as pop-up.
std::string renderSynonyms(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

// "T": the duplicates as a sentence ("Beachte als Dublette ..."); "TP": with a paragraph before.
std::string renderDuplicates(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
