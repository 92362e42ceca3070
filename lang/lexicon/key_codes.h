#pragma once
// The key vocabulary of dictionary entries: 255 keys of at most three characters, numbered by
// their place in a fixed alphabetical table (0 is the empty name). Requests on entries switch on
// these numbers.
#include <string_view>

namespace nerq::lexicon {

inline constexpr int kKeyCodeCount = 256;

// The number of a key (upper-cased with the ASCII rule first); 0 for a key not in the table.
int keyCode(std::string_view key);
// The key of a number; empty outside 1..255.
std::string_view keyName(int code);
// The keys outside the table that requests also know: "SST", "VK" and "ZV".
bool isExtraKey(std::string_view key);

}  // namespace nerq::lexicon
