#pragma once
// Checks of Russian typed at a terminal, where a look-alike Latin letter or a precomposed Latin
// vowel with an accent ("ó" for о + U+0301) is easily typed and silently gives a wrong result.
#include <string>
#include <string_view>
#include <vector>

namespace nerq::tools {

// One German warning (UTF-8) per word that mixes Cyrillic and Latin letters, naming the word
// and the first Latin letter in it.
std::vector<std::string> mixedScriptWarnings(std::string_view utf8);

// The words of Cyrillic letters only with more than one vowel that carry no stress mark: no combining mark
// U+0301, U+0300 or U+0307, no written "\acu ", "\gra " or "\dot " before a vowel, and no ё.
std::vector<std::string> unstressedWords(std::string_view utf8);

}  // namespace nerq::tools
