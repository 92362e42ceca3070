/*
 * Converts UTF-8 text to the course's 8-bit bytes, one byte per decoded character, choosing the
 * code page for each character.
 */
#include "player/book/course_text.h"

#include "common/text/codepage.h"

namespace nerq::player {
namespace {

// The Unicode Cyrillic block, U+0400 to U+04FF.
bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }

}  // namespace

std::string courseBytesFromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::decodeUtf8(utf8, pos);
        const auto page = isCyrillic(c) ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252;
        const int byte = text::fromUnicode(c, page);
        // A negative result means the page has no byte for the character.
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace nerq::player
