/*
 * Converts keys both ways by charset. The Cyrillic charset goes through the marked conversion
 * between the combining acute and the written mark, and every other charset goes through plain
 * CP1252.
 */
#include "speech/key_text.h"

#include "common/text/codepage.h"
#include "common/text/key_charset.h"
#include "common/text/marked_utf8.h"

namespace nerq::speech {

std::string keyFromUtf8(std::string_view utf8, int charset) {
    if (charset == text::kCyrillicCharset) return text::markedFromUtf8(utf8);
    return text::fromUtf8(utf8, text::CodePage::Western1252);
}

std::string keyToUtf8(std::string_view key, int charset) {
    if (charset == text::kCyrillicCharset) return text::markedToUtf8(key);
    return text::toUtf8(key, text::CodePage::Western1252);
}

}  // namespace nerq::speech
