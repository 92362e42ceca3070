#pragma once
// The two 8-bit code pages of the course text and their conversion to and from UTF-8.
// Our own tables: no locale is consulted, so the result never depends on the machine.
#include <string>
#include <string_view>

namespace nerq::text {

enum class CodePage { Cyrillic1251, Western1252 };

// Unicode scalar of one byte. Bytes the code page leaves undefined map to the C1 control of the
// same value, so that every byte string survives a round trip.
char32_t toUnicode(unsigned char byte, CodePage page);

// Byte of one code point, or -1 when the code page has no such character.
int fromUnicode(char32_t codePoint, CodePage page);

std::string toUtf8(std::string_view bytes, CodePage page);

// Invalid UTF-8 sequences and characters the code page lacks become `replacement`.
std::string fromUtf8(std::string_view utf8, CodePage page, char replacement = '?');

// For terminals and logs that get text of mixed origin (a German message around a UTF-8 file
// path): well-formed UTF-8 multi-byte sequences pass through, every other byte is decoded
// through the code page.
std::string toDisplayUtf8(std::string_view mixed, CodePage page);

// Helpers for the edges.
void appendUtf8(std::string& out, char32_t codePoint);
// Decodes one code point at `pos` and advances it; returns U+FFFD (advancing one byte) on an
// ill-formed sequence.
char32_t decodeUtf8(std::string_view utf8, size_t& pos);
// Length of the well-formed multi-byte UTF-8 sequence at `pos`, 0 when there is none.
size_t utf8SequenceLength(std::string_view bytes, size_t pos);

// German message literals are written in UTF-8 in the sources; this gives their CP1252 bytes.
inline std::string de(std::string_view utf8) { return fromUtf8(utf8, CodePage::Western1252); }

}  // namespace nerq::text
