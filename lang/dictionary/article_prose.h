#pragma once
// Article parts written as prose or small tables from stored lists: derivation bases (AB1-AB6
// with "L"), Latin terms (LAT), Aktionsart relations (LA), first names (O).
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// "L": the derivation bases as links, "°" bases as units not used on their own.
std::string renderDerivationBases(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

// "C" each term with a link copying it to the clipboard, "P" one term a paragraph.
std::string renderLatin(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

// "T": the related verbs as a table with their Aktionsart; else the stored list.
std::string renderAktionsartRelations(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

// The first names of a name entry with the gender remark; with options each as link.
std::string renderFirstNames(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
