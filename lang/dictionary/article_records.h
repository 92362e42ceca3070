#pragma once
// Dates (YYMDD, the month "1"-"9", "A"-"C") and the author/date record T ("AUTHOR YYMDD STATUS").
#include <optional>
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class RequestEvaluator;

// "DD.M.20YY"; nothing for a value that is not such a date.
std::optional<std::string> formattedDate(std::string_view yymdd);

// T: "B" the author, "D" the date ("DF" formatted; a date of other than five characters between
// "?"), "S" the status character; no options the record. An entry without T that was not changed
// has the record "X " + its date U.
std::string renderRecord(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
