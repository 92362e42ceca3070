#pragma once
// A set of inflected forms, named by their keys (G1S, IMP, ZVP, P2, ...), as the values of HF, DOF
// and NOF list them: names separated by blanks, commas, semicolons or "+".
#include <bitset>
#include <string_view>

#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {

using FormSet = std::bitset<kKeyCount>;

// The forms named in the list; names that are no key are passed over.
FormSet parseFormSet(std::string_view list);

// How many of the named forms the set holds: 'A' all (at least one named), 'S' some, '\0' none.
char formsInSet(const FormSet& set, std::string_view list);

}  // namespace nerq::dictionary
