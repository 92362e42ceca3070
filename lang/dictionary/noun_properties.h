#pragma once
// Gender, number restriction, animacy and indeclinability of an entry: stored in G, Q, H and I,
// else taken over from related entries or worked out from the word class and the headword.
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

// At most two letters ("m", "f", "n", "mf", ...); empty for the classes that have no gender
// (all but 17, 20-31 and 40) and when nothing decides it.
std::string genderCode(const TJwlSection& entry);

// "S"/"s" singular only, "P"/"p" plural only (lower case: with a meaning of its own in the
// plural); empty without restriction. Q, else place names "S", else the Q of a base entry that
// has neither base nor reference; a noun without Q and base whose plural nominative P1 is "-"
// or whose NOF holds all six plural cases is derived singular-only: "s".
std::string numberRestriction(const TJwlSection& entry);
// Options beginning "?": the letters after it are tested in order; "?" answers the restriction,
// "P", "S", "p", "s" answer "1" when the entry has exactly that restriction; else empty.
std::string numberRestrictionQuery(const TJwlSection& entry, std::string_view options);

bool animate(const TJwlSection& entry);

// singularTest: a feminine family name in a consonant counts (it is not declined in the
// singular: Анна Шмидт).
bool indeclinable(const TJwlSection& entry, bool singularTest);

}  // namespace nerq::dictionary
