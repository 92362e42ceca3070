/*
 * Turns UTF-8 text into 8-bit clipboard bytes. Characters below 0x100 pass through as they are. A
 * set of Cyrillic letters and U+2019 go through their own table; other characters go through
 * Western 1252, or become '?'. A few combining marks become control words put before the character
 * they follow.
 */
#include "widgets/clipboard_text.h"

#include <optional>

#include "common/text/codepage.h"

namespace nerq::widgets {
namespace {

// The control word a combining mark stands for, or nothing for other characters.
const char* markOf(char32_t c) {
    // Several code points share one control word.
    switch (c) {
        case U'\u0300':
        case U'\u0340': return "\\gra ";
        case U'\u0301':
        case U'\u0341': return "\\acu ";
        case U'\u0307':
        case U'\u030A':
        case U'\u0323': return "\\dot ";
        default: return nullptr;
    }
}

std::optional<unsigned char> cyrillicByte(char32_t c) {
    // A contiguous range: U+0410 gives 192 and U+044F gives 255.
    if (c >= U'\u0410' && c <= U'\u044F') return static_cast<unsigned char>(c - U'\u0410' + 192);
    switch (c) {
        case U'\u0401': return 168;
        case U'\u0404': return 170;
        case U'\u0406': return 178;
        case U'\u0407': return 175;
        case U'\u0451': return 184;
        case U'\u0454': return 186;
        case U'\u0456': return 179;
        case U'\u0457': return 191;
        case U'\u0490': return 165;
        case U'\u0491': return 180;
        case U'\u2019': return 146;
        default: return std::nullopt;
    }
}

char byteOf(char32_t c) {
    // Below 0x100, the code point itself is the byte.
    if (c < 0x100) return static_cast<char>(c);
    if (const auto cyrillic = cyrillicByte(c)) return static_cast<char>(*cyrillic);
    // fromUnicode gives a negative value for a character that Western 1252 lacks.
    const int western = text::fromUnicode(c, text::CodePage::Western1252);
    return western < 0 ? '?' : static_cast<char>(western);
}

}  // namespace

std::string clipboardText(std::string_view utf8) {
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // decodeUtf8 advances pos past the character it reads.
        const char32_t c = text::decodeUtf8(utf8, pos);
        if (const char* mark = markOf(c)) {
            // Each character has become one byte, so the word goes before the last byte: "a" then
            // U+0301 gives "\acu a". A mark at the start, with nothing before it, is dropped.
            if (!out.empty()) out.insert(out.size() - 1, mark);
        } else {
            out += byteOf(c);
        }
    }
    return out;
}

}  // namespace nerq::widgets
