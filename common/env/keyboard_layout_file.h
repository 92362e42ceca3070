#pragma once
// Where the shared keyboard layout file lives and which of its five layouts is selected.
#include <string>

namespace nerq::env {

// The file named by "E\_KyrKlavimo", else by "R\_KyrKlavimo" - the first that names an existing
// file - else "klavimo.klo" in the program's folder. Always a path.
std::string keyboardLayoutFile();

// The highest layout number: 0 recommended, 1 similarity, 2 Russian original, 3 transliteration,
// 4 user-defined.
constexpr int kLastLayout = 4;

// The selected layout stored under HKEY_CURRENT_USER "\Software\Nerq\_KyrKeySel". A stored
// number above 4 gives 4; a missing value, a text that is no number or a negative number gives
// `previous`.
int readSelectedLayout(int previous);
void writeSelectedLayout(int layout);

}  // namespace nerq::env
