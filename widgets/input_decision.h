#pragma once
// Whether a character typed into a Cyrillic input box is to be Cyrillic, decided from the
// text around the caret. The text is CP1251 with the stress marks as control words.
#include <cstddef>
#include <string_view>

namespace nerq::widgets {

enum class TKeyTransform { ktNone, ktOEM, ktKyr, ktGerman, ktIPA };

// A–Z, a–z.
bool isLatinLetter(char c);
// 168, 184 and 192–255 except the codes that Ä Ö Ü ß ä ö ü have in the Western code page.
bool isCyrillicLetter(char c);

// ktKyr for Cyrillic, ktNone for Latin, `fallback` when the text does not tell. Backwards from
// the caret a Cyrillic letter, a stress mark or "\cchs204" says Cyrillic, a Latin word or
// "\cchs0" Latin; a control word being typed right before the caret is Latin. When the start
// is reached undecided, the text after the caret is asked the same way.
TKeyTransform transformAtCaret(std::string_view text, std::size_t caret, TKeyTransform fallback);

}  // namespace nerq::widgets
