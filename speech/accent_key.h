#pragma once
// The accent-tolerant form of a key: a second stress counts as the main one, and a stress mark
// on a word of one syllable, where it tells nothing, is dropped.
#include <string>
#include <string_view>

namespace nerq::speech {

// The first "\gra" becomes "\acu"; then, when the key has at most one CP1251 vowel, the five
// characters from the first "\acu" (the mark and its blank) are removed.
std::string accentTolerantKey(std::string_view key);

}  // namespace nerq::speech
