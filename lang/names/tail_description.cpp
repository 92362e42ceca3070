/*
 * Splits a stem value into the stem text and its tails. A bounds-checked cursor walks the part
 * after "(", and each tail is read as optional prefix bytes followed by either a suffix code or a
 * literal ending. Reading stops at ")", at the end of the value, or when the tail table is full.
 */
#include "lang/names/tail_description.h"

#include <algorithm>

namespace nerq::names {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isCodeByte(char c) { return isDigit(c) || isLatinLetter(c) || c == '.'; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Reads one value character after another; every read is bounds-checked.
class Cursor {
public:
    explicit Cursor(std::string_view text, std::size_t at) : text_(text), at_(at) {}
    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    void skip() { at_ = std::min(at_ + 1, text_.size()); }
    void skipWhile(bool (*pass)(char)) {
        while (!atEnd() && pass(peek())) skip();
    }

private:
    std::string_view text_;
    std::size_t at_;
};

void readPrefixes(Cursor& in, TTailDescription& tail) {
    for (;; in.skip()) {
        const char c = in.peek();
        // Prefixes come in any number and order; a later vowel overrides an earlier one, and the
        // first other byte is left unread.
        if (c == kNoAlternationPrefix)
            tail.noAlternation = true;
        else if (c == kFillVowelE || c == kFillVowelO)
            tail.vowel = c;
        else
            return;
    }
}

TTailDescription readTail(Cursor& in) {
    TTailDescription tail;
    readPrefixes(in, tail);
    // The byte after the prefixes decides the kind of tail: a code runs over digits, Latin letters
    // and "." and is lower-cased, while a literal ending keeps blanks and runs to "," or ")".
    const bool code = isDigit(in.peek()) || isLatinLetter(in.peek());
    while (!in.atEnd()) {
        const char c = in.peek();
        if (code ? !isCodeByte(c) : c == ',' || c == ')') break;
        tail.text += code ? asciiLower(c) : c;
        in.skip();
    }
    return tail;
}

}  // namespace

bool TTailDescription::isCode() const { return !text.empty() && (isDigit(text[0]) || isLatinLetter(text[0])); }

std::optional<StemValue> parseStemValue(std::string_view value) {
    const std::size_t open = value.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    // The limit applies to the stem: over the whole value no 40 tails would ever fit.
    StemValue parsed{std::string(value.substr(0, std::min(open, kMaxStemText))), {}, false};
    Cursor in(value, open + 1);
    in.skipWhile([](char c) { return c == ' '; });
    while (!in.atEnd() && in.peek() != ')') {
        parsed.tails.push_back(readTail(in));
        // Checked right after adding a tail, so exactly forty tails set the flag even when ")"
        // follows.
        if (parsed.tails.size() == kMaxTails) {
            parsed.tooManyTails = true;
            break;
        }
        // A code may end right at ")": passing over it would read on after the list.
        if (in.peek() == ')') break;
        // Passes over the byte that ended the tail, then over blanks and commas. Only a leading
        // comma gives an empty tail, because the first skip passes over blanks alone.
        in.skip();
        in.skipWhile([](char c) { return c == ' ' || c == ','; });
    }
    return parsed;
}

}  // namespace nerq::names
