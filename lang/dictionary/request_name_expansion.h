#pragma once
// Values written relative to the headword ("2ого", "~ский", "*ся"): the stored forms and the
// other headword values are expanded before they are given out.
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

// True for the keys whose values are forms of the headword (S1-S6, P1-P6, M1-..., G1S, ...).
bool expandsNames(int requestNumber);

// The value with "*" standing for the headword without its first n letters (n: the entry's
// split position "~"), then in the form notation relative to the headword; lowerCase lower-cases
// the headword's first letter where it is put in. An answer that then begins with a digit gets
// a ":" in front, so that it is not taken for a number of letters to drop when read again.
std::string expandRelativeToHeadword(const TJwlSection& entry, std::string_view value, bool lowerCase = false);

}  // namespace nerq::dictionary
