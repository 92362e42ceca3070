#pragma once
// How a request's options dress an entry name given as answer (B, K1-K6, R, UW):
//   "V"  the name as a viewer link; the other options (with "d" added when missing) are its
//        arguments;
//   "K"  (not followed by "~") the qualifier in parentheses is left off;
//   "g"/"k" the first letter of the headword is upper-/lower-cased.
#include <string>
#include <string_view>

namespace nerq::dictionary {

std::string applyLinkOptions(std::string name, std::string_view options);

// The viewer link to an entry: {\&("name").VS(arguments)}.
std::string viewerLink(std::string_view name, std::string_view arguments);

// The name without its final qualifier in parentheses ("замок (2)" gives "замок").
std::string_view headwordPart(std::string_view name);

}  // namespace nerq::dictionary
