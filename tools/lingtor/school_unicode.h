#pragma once
// The plain school transcription for a terminal. The library writes it for the viewer: a few
// signs in the phonetic font ("{\f3 9}"), long consonants underlined by a control word before
// the letter ("\upl н"). Here every such sign becomes its Unicode character and every mark a
// combining character after its letter.
#include <string>
#include <string_view>

namespace nerq::lingtor {

// CP1251 with written marks, as the library's plain school transcription gives it, to UTF-8:
//   {\f3 9} ə   {\f3 Å} ʌ   {\f3 1} j   {\f3 †} (the tight junction of words: dropped)
//   {\f0 ...} ...
//   \acu \gra \dot before a letter: U+0301, U+0300, U+0307 after it
//   \upl (long) and \dul (optionally long) before a letter: U+0332 and U+0324 after it
std::string schoolToUnicode(std::string_view cp1251);

}  // namespace nerq::lingtor
