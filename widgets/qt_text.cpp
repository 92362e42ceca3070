/*
 * Converts 8-bit text to and from a QString one byte per QChar through the given code page, so
 * lengths and caret positions match on both sides.
 */
#include "widgets/qt_text.h"

namespace nerq::widgets {

QString toQt(std::string_view bytes, text::CodePage page) {
    QString result;
    result.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) result += QChar(char16_t(text::toUnicode(static_cast<unsigned char>(byte), page)));
    return result;
}

std::string fromQt(const QString& text, text::CodePage page) {
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const int byte = text::fromUnicode(c.unicode(), page);
        // A negative result means the page lacks the character; it becomes '?' so the output still
        // has one byte per character.
        result += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return result;
}

}  // namespace nerq::widgets
