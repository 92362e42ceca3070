/*
 * Converts between UTF-8 with combining stress marks and CP1251 text, where a mark is a control
 * word before the letter. markedFromUtf8 decodes code points and writes CP1251 bytes. It remembers
 * where the last letter went, so a following combining mark is inserted before that letter, or is
 * folded into ё or й. markedToUtf8 reads a written or one-byte mark, emits the letter after it and
 * then the combining mark. Both directions share the kMarks table.
 */
#include "common/text/marked_utf8.h"

#include <array>
#include <cctype>
#include <optional>

#include "common/text/codepage.h"
#include "common/text/letter_class.h"

namespace nerq::text {
namespace {

// One mark in its three spellings; a row of kMarks links the combining code point, the control
// word and the one-byte code.
struct MarkForm {
    char32_t combining;
    std::string_view written;  // control word and its blank
    char code;                 // one-byte internal form
};

constexpr std::array<MarkForm, 3> kMarks = {{
    {U'\u0301', "\\acu ", '\x19'},
    {U'\u0300', "\\gra ", '\x1A'},
    {U'\u0307', "\\dot ", '\x1C'},
}};

constexpr auto kCyrillic = CodePage::Cyrillic1251;

// A linear lookup of a combining code point in kMarks; any other code point gives nullopt.
std::optional<MarkForm> markOfCombining(char32_t cp) {
    for (const MarkForm& m : kMarks)
        if (m.combining == cp) return m;
    return std::nullopt;
}

// Mark starting at `pos` (written or coded) and its length in bytes.
std::optional<std::pair<MarkForm, size_t>> markAt(std::string_view s, size_t pos) {
    // For each mark the one-byte code is tried before the written form. substr clamps at the end
    // of the text, so a truncated control word such as "\ac" never matches.
    for (const MarkForm& m : kMarks) {
        if (s[pos] == m.code) return std::pair{m, size_t(1)};
        if (s.substr(pos, m.written.size()) == m.written) return std::pair{m, m.written.size()};
    }
    return std::nullopt;
}

// Composes a base letter already written at out[at] with a following combining character.
bool composeInPlace(std::string& out, size_t at, char32_t combining) {
    // at is npos when no letter came before, so composing fails at the start of the text or after
    // a blank.
    if (at >= out.size()) return false;
    const int composed = [&]() -> int {
        // The base byte is read back as Unicode for the test. Only е/Е with U+0308 and и/И with
        // U+0306 compose, replacing the one byte in place.
        const char32_t base = toUnicode(static_cast<unsigned char>(out[at]), kCyrillic);
        if (combining == U'\u0308' && base == U'е') return fromUnicode(U'ё', kCyrillic);
        if (combining == U'\u0308' && base == U'Е') return fromUnicode(U'Ё', kCyrillic);
        if (combining == U'\u0306' && base == U'и') return fromUnicode(U'й', kCyrillic);
        if (combining == U'\u0306' && base == U'И') return fromUnicode(U'Й', kCyrillic);
        return -1;
    }();
    if (composed < 0) return false;
    out[at] = char(composed);
    return true;
}

}  // namespace

std::string markedFromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t lastLetter = std::string::npos;  // byte of the last character a mark may attach to
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, pos);
        if (const auto mark = markOfCombining(cp)) {
            // The control word goes in at the letter's byte, e.g. а written at index 3 followed by
            // U+0301 gives "фит\acu а". lastLetter is cleared, so a second mark on the same letter
            // is dropped.
            if (lastLetter != std::string::npos) out.insert(lastLetter, mark->written);
            lastLetter = std::string::npos;
            continue;
        }
        // Composing only replaces a byte and leaves lastLetter set, so a stress mark after a
        // decomposed ё still attaches to it.
        if (composeInPlace(out, lastLetter, cp)) continue;
        if (cp >= 0x0300 && cp <= 0x036F) continue;  // other combining marks have no CP1251 form
        const int byte = fromUnicode(cp, kCyrillic);
        const char c = byte < 0 ? '?' : char(byte);
        // A mark may attach only to a byte that isCyrLetter or std::isalpha accepts; a blank, a
        // digit or '?' clears lastLetter.
        lastLetter = isCyrLetter(c) || std::isalpha(static_cast<unsigned char>(c)) ? out.size()
                                                                                   : std::string::npos;
        out += c;
    }
    return out;
}

std::string markedToUtf8(std::string_view cp1251Text) {
    std::string out;
    out.reserve(cp1251Text.size() * 2);
    for (size_t pos = 0; pos < cp1251Text.size();) {
        const auto mark = markAt(cp1251Text, pos);
        // A mark is converted only when a byte follows it. That letter is emitted first and the
        // combining mark after it, and both are consumed.
        if (mark && pos + mark->second < cp1251Text.size()) {
            const size_t letter = pos + mark->second;
            appendUtf8(out, toUnicode(static_cast<unsigned char>(cp1251Text[letter]), kCyrillic));
            appendUtf8(out, mark->first.combining);
            pos = letter + 1;
            continue;
        }
        if (mark) {
            // For a dangling mark the written form is emitted even when the input held the
            // one-byte code, so a final 0x19 gives "\acu ".
            out += mark->first.written;
            pos += mark->second;
            continue;
        }
        appendUtf8(out, toUnicode(static_cast<unsigned char>(cp1251Text[pos]), kCyrillic));
        ++pos;
    }
    return out;
}

}  // namespace nerq::text
