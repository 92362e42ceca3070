#include "tools/lingtor/school_unicode.h"

#include <array>
#include <utility>

#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"

namespace nerq::lingtor {
namespace {

// The groups as markedToUtf8 leaves them: their bytes read as CP1251 ("Å" is 0xC5, "Е" there).
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kGroups = {{
    {"{\\f3 9}", "ə"},
    {"{\\f3 Е}", "ʌ"},
    {"{\\f3 1}", "j"},
    {"{\\f3 †}", ""},
    {"{\\f0 ...}", "..."},
}};

// Control words before a letter, left where no letter followed them directly.
constexpr std::array<std::pair<std::string_view, char32_t>, 5> kMarks = {{
    {"\\acu ", U'\u0301'},
    {"\\gra ", U'\u0300'},
    {"\\dot ", U'\u0307'},
    {"\\upl ", U'\u0332'},
    {"\\dul ", U'\u0324'},
}};

std::string withoutGroups(const std::string& utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        bool replaced = false;
        for (const auto& [group, sign] : kGroups) {
            if (utf8.compare(pos, group.size(), group) != 0) continue;
            out += sign;
            pos += group.size();
            replaced = true;
            break;
        }
        if (!replaced) out += utf8[pos++];
    }
    return out;
}

// Every mark goes after the character that follows it; marks in a row all go after it.
std::string marksAfterLetters(const std::string& utf8) {
    std::string out;
    std::string pending;
    for (std::size_t pos = 0; pos < utf8.size();) {
        bool mark = false;
        for (const auto& [word, combining] : kMarks) {
            if (utf8.compare(pos, word.size(), word) != 0) continue;
            text::appendUtf8(pending, combining);
            pos += word.size();
            mark = true;
            break;
        }
        if (mark) continue;
        const std::size_t start = pos;
        text::decodeUtf8(utf8, pos);
        out.append(utf8, start, pos - start);
        out += pending;
        pending.clear();
    }
    return out + pending;
}

}  // namespace

std::string schoolToUnicode(std::string_view cp1251) {
    return marksAfterLetters(withoutGroups(text::markedToUtf8(cp1251)));
}

}  // namespace nerq::lingtor
