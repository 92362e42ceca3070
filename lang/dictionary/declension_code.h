#pragma once
// The declension code of an entry (K): a gender letter "m", "f" or "n", an optional second letter
// ("j" soft stem in й/ь after a vowel or in ия, "w" feminine soft stem in ь, "3" masculine soft
// stem in ь) and an optional mark ("z" hushing stem, "ij" stem in ий/ие); "?" when the headword
// gives no code. Stored in K, taken from the base entry, or worked out from the headword; verbs
// answer their conjugation class. And the plural-stem letter of a possessive (PSS).
#include <string>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

// K of the entry (at most 3 characters), else the base entry's code, else derived.
std::string declensionCode(const TJwlSection& entry);

// The code a noun or numeral headword suggests; storedGender (G) chooses between the two soft
// types of a word in ь (masculine when it begins with "m", feminine otherwise).
std::string nounDeclensionCode(std::string_view headword, std::string_view storedGender);

// The code of an adjective-like headword; empty for an indeclinable one.
std::string adjectiveDeclensionCode(std::string_view headword, int wordClass, std::string_view pluralStem);

// PSS (its first character, lower-cased), else for class 9 by the ending: ий "ь", ов/ёв/ев "v",
// others "n"; empty for other classes.
std::string pluralStem(const TJwlSection& entry);

}  // namespace nerq::dictionary
