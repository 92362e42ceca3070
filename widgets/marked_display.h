#pragma once
// Stressed Russian in an input box. The box stores the system's notation, a control word before
// the vowel ("\acu о"); the learner sees the vowel with a combining mark after it ("о́"), as
// dictionaries print it. A mark with no letter after it yet shows as it is stored ("\acu "),
// so that the next letter typed takes it. Both ways are exact: display(stored) read back gives
// stored again. The caret moves between the two with the functions below.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::widgets {

// CP1251 with written marks to the text the box shows (UTF-16).
std::u16string markedDisplay(std::string_view cp1251);
// What the box shows back to CP1251 with written marks.
std::string markedStored(std::u16string_view display);

// The caret in the shown text for a caret in the stored text; inside a mark and its letter it
// stands before the shown letter.
std::size_t displayCaret(std::string_view cp1251, std::size_t storedCaret);
// The caret in the stored text for a caret in the shown text.
std::size_t storedCaret(std::u16string_view display, std::size_t displayCaret);

}  // namespace nerq::widgets
