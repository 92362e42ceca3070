#pragma once
// The sort order of the "<" and ">" conditions: digits, then the letters with the Latin and
// Cyrillic forms and their stress codes side by side, then punctuation and the rest.
#include <string_view>

namespace nerq::player::evaluation {

// Rank of a byte in the order; byte 0 has rank 0, every other byte a distinct rank.
int collationRank(char c);

// Negative, zero or positive as a sorts before, with or after b: rank by rank, and a text that
// is a prefix of the other is smaller.
int collate(std::string_view a, std::string_view b);

}  // namespace nerq::player::evaluation
