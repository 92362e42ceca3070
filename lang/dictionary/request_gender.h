#pragma once
// The gender of an entry in words, as the G request gives it with option letters.
#include <string>
#include <string_view>

namespace nerq::dictionary {

// code: the gender code (its first letter counts: m, f, n, z, 0, u in either case).
// form: 'A' the adjective ("maskulin"), 'S' the noun ("Maskulinum"); rest is appended
// (for a noun of two genders it stands before the link to the grammar note).
// Empty for a code or form without wording.
std::string genderWording(std::string_view code, char form, std::string_view rest);

}  // namespace nerq::dictionary
