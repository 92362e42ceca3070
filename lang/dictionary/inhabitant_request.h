#pragma once
// The request EW: the names of a place's inhabitants, stored in the entry or derived from its
// name with the pattern list, joined with separators. Options (any order): "m" masculine
// (the default without "m" and "f"), "f" feminine, "1" only the first stored item, "G" no
// separators, "Z" no descriptive form, "L" links to inhabitant entries, "O" each form with ";"
// and the place, "h" without uncertain forms, "H" without certain ones, "P" pattern diagnostics,
// "x" derive even when EW is stored, "T" the rest of the options are the separators (first, then
// optionally "+" and the last one).
#include <string>
#include <string_view>

#include "lang/dictionary/ew_pattern_list.h"
#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

// The separators where the options name none.
inline constexpr std::string_view kFirstSeparator = ", ";
inline constexpr std::string_view kLastSeparator = " oder ";

std::string inhabitants(const TJwlSection& entry, std::string_view options, const TEWPatternList& patterns);

// The same with the library's pattern list (ensurePatterns).
std::string inhabitants(const TJwlSection& entry, std::string_view options);

}  // namespace nerq::dictionary
