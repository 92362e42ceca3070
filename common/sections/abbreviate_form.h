#pragma once
// Writing a word form relative to a base word: the inverse of text::expandForm. "нового" on the
// base "новый" becomes "2ого" (drop two letters of the base, append "ого"); the base itself
// becomes "~". Letters are counted as bytes, as the expansion counts them.
#include <string>
#include <string_view>

namespace nerq::sections {

// A value that begins with a digit or ":", or holds a "~", stays as it is. Otherwise a trailing parenthesised
// qualifier is set aside, value and base are compared up to their first difference at position p
// (1-based), and the value becomes n, the number of base letters from p on, followed by the
// value from p on, when n is shorter in digits than the common beginning. The result always
// expands to what the value expands to: no abbreviation is made when the rest would begin with
// a digit or ":" or when n needs more than the two digits the expansion reads.
std::string abbreviateForm(std::string_view value, std::string_view base);

}  // namespace nerq::sections
