#include "widgets/marked_display.h"

#include <array>
#include <cctype>
#include <optional>

#include "common/text/codepage.h"
#include "common/text/letter_class.h"
#include "common/text/marked_utf8.h"

namespace nerq::widgets {
namespace {

struct Mark {
    std::string_view written;
    char16_t combining;
};

constexpr std::array<Mark, 3> kMarks = {{{"\\acu ", u'\u0301'}, {"\\gra ", u'\u0300'}, {"\\dot ", u'\u0307'}}};
constexpr std::size_t kWrittenSize = 5;
constexpr auto kCyrillic = text::CodePage::Cyrillic1251;

// The letters a combining mark attaches to on the way back (as markedFromUtf8 reads them).
bool isLetter(char c) { return text::isCyrLetter(c) || std::isalpha(static_cast<unsigned char>(c)); }

// The mark that starts at `pos` and is followed by a letter: the pair shows as one letter.
std::optional<Mark> markedLetterAt(std::string_view s, std::size_t pos) {
    if (pos + kWrittenSize >= s.size() || !isLetter(s[pos + kWrittenSize])) return std::nullopt;
    for (const Mark& mark : kMarks)
        if (s.substr(pos, kWrittenSize) == mark.written) return mark;
    return std::nullopt;
}

bool isShownMark(char16_t c) {
    for (const Mark& mark : kMarks)
        if (mark.combining == c) return true;
    return false;
}

char16_t unicodeOf(char byte) { return char16_t(text::toUnicode(static_cast<unsigned char>(byte), kCyrillic)); }

}  // namespace

std::u16string markedDisplay(std::string_view cp1251) {
    std::u16string shown;
    shown.reserve(cp1251.size());
    for (std::size_t pos = 0; pos < cp1251.size();) {
        if (const auto mark = markedLetterAt(cp1251, pos)) {
            shown += unicodeOf(cp1251[pos + kWrittenSize]);
            shown += mark->combining;
            pos += kWrittenSize + 1;
        } else {
            shown += unicodeOf(cp1251[pos++]);
        }
    }
    return shown;
}

std::string markedStored(std::u16string_view display) {
    std::string utf8;
    utf8.reserve(display.size() * 2);
    for (const char16_t c : display) text::appendUtf8(utf8, c);
    return text::markedFromUtf8(utf8);
}

std::size_t displayCaret(std::string_view cp1251, std::size_t storedCaret) {
    std::size_t caret = std::min(storedCaret, cp1251.size());
    for (std::size_t pos = 0; pos < caret;) {
        if (markedLetterAt(cp1251, pos)) {
            const std::size_t end = pos + kWrittenSize + 1;
            if (caret < end) caret = pos;
            pos = end;
        } else {
            ++pos;
        }
    }
    return markedDisplay(cp1251.substr(0, caret)).size();
}

std::size_t storedCaret(std::u16string_view display, std::size_t displayCaret) {
    std::size_t caret = std::min(displayCaret, display.size());
    // Between a letter and its mark counts as after the mark: they are one character to the eye.
    if (caret > 0 && caret < display.size() && isShownMark(display[caret])) ++caret;
    return markedStored(display.substr(0, caret)).size();
}

}  // namespace nerq::widgets
