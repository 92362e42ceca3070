/*
 * Decides whether a key typed at the caret should be Cyrillic by reading the CP1251 text around
 * it. The text before the caret is scanned backwards to the first letter or deciding control word;
 * only when that finds nothing is the text after the caret scanned forwards for a letter or stress
 * mark. When neither scan decides, the caller's fallback is returned.
 */
#include "widgets/input_decision.h"

#include <array>
#include <optional>

namespace nerq::widgets {
namespace {

using Decision = std::optional<bool>;  // true: Cyrillic
// An empty Decision means the scanned part of the text said nothing.
constexpr Decision kCyrillic = true;
constexpr Decision kLatin = false;

bool isSmallLatin(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What the control word text[begin, end) says; nothing for a word that says nothing.
Decision controlWord(std::string_view text, std::size_t begin, std::size_t end) {
    const std::string_view word = text.substr(begin, end - begin);
    if (word == "acu" || word == "gra" || word == "dot") return kCyrillic;
    // Only "cchs" takes a number, read from the digits right behind the word: "\cchs204" gives
    // Cyrillic, "\cchs0" Latin, and "\cchs5" nothing, so scanning goes on.
    if (word != "cchs") return std::nullopt;
    std::size_t digits = end;
    while (digits < text.size() && isDigit(text[digits])) ++digits;
    const std::string_view number = text.substr(end, digits - end);
    if (number == "204") return kCyrillic;
    if (number == "0") return kLatin;
    return std::nullopt;
}

Decision scanBackwards(std::string_view text, std::size_t caret) {
    // A backslash right before the caret starts a control word, whose letters must stay Latin.
    if (caret > 0 && text[caret - 1] == '\\') return kLatin;
    std::size_t at = caret;
    while (at > 0) {
        const char c = text[at - 1];
        if (isCyrillicLetter(c)) return kCyrillic;
        if (c >= 'A' && c <= 'Z') return kLatin;
        // Digits, blanks, punctuation, line breaks and bytes that are neither letter class are
        // passed over.
        if (!isSmallLatin(c)) {
            --at;
            continue;
        }
        // Moves begin back to the first letter of this run of small Latin letters.
        std::size_t begin = at - 1;
        while (begin > 0 && isSmallLatin(text[begin - 1])) --begin;
        // A run without a backslash before it is a Latin word; a run ending at the caret is a
        // control word still being typed, so "\ac|" is Latin.
        if (begin == 0 || text[begin - 1] != '\\' || at == caret) return kLatin;
        if (const Decision said = controlWord(text, begin, at)) return said;
        // A control word that says nothing is skipped together with its backslash, and scanning
        // continues before it.
        at = begin - 1;
    }
    return std::nullopt;
}

Decision scanForwards(std::string_view text, std::size_t caret) {
    static constexpr std::array<std::string_view, 3> kMarks = {"\\acu ", "\\gra ", "\\dot "};
    for (std::size_t at = caret; at < text.size(); ++at) {
        for (const std::string_view mark : kMarks)
            if (text.substr(at).starts_with(mark)) return kCyrillic;
        if (isCyrillicLetter(text[at])) return kCyrillic;
        if (isLatinLetter(text[at])) return kLatin;
    }
    return std::nullopt;
}

}  // namespace

bool isLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || isSmallLatin(c); }

// A byte in kWestern counts as neither Cyrillic nor Latin, so scanBackwards passes over it without
// deciding.
bool isCyrillicLetter(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code == 168 || code == 184) return true;
    if (code < 192) return false;
    static constexpr std::array<unsigned char, 7> kWestern = {196, 214, 220, 223, 228, 246, 252};
    for (const unsigned char western : kWestern)
        if (code == western) return false;
    return true;
}

TKeyTransform transformAtCaret(std::string_view text, std::size_t caret, TKeyTransform fallback) {
    // A caret past the end is treated as being at the end.
    if (caret > text.size()) caret = text.size();
    Decision decision = scanBackwards(text, caret);
    if (!decision) decision = scanForwards(text, caret);
    if (!decision) return fallback;
    return *decision ? TKeyTransform::ktKyr : TKeyTransform::ktNone;
}

}  // namespace nerq::widgets
