/*
 * Reads the sorted-sections text byte by byte with one byte of lookahead: peek reads and holds a
 * byte or kEnd, and get consumes it. The constructor consumes the first "[". Each call to next
 * reads a header, that section's lines and the "[" of the following header, and sets atHeader_ for
 * the next call. Values are limited to kMaxSectionBytes, and keys are cut to kMaxKeyBytes.
 */
#include "common/sections/sorted_sections_parser.h"

#include "common/sections/section_limits.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {

SortedSectionsParser::SortedSectionsParser(stream::TFStream& in, std::string fileName)
    : in_(in), fileName_(std::move(fileName)) {
    // An empty file leaves formatOk_ true but atHeader_ false, so next returns false at once.
    if (peek() == kEnd) return;  // an empty file holds no section
    formatOk_ = get() == '[';
    atHeader_ = formatOk_;
}

int SortedSectionsParser::peek() {
    if (!hasPeeked_) {
        // Going through unsigned char keeps byte 0xFF apart from kEnd, which is -1.
        peeked_ = in_.eof() ? kEnd : static_cast<unsigned char>(in_.readByte());
        hasPeeked_ = true;
    }
    return peeked_;
}

int SortedSectionsParser::get() {
    const int c = peek();
    hasPeeked_ = false;
    return c;
}

void SortedSectionsParser::endLine() {
    // CR or CR LF ends a line; a lone LF is passed over as an ordinary byte.
    for (int c = get(); c != kEnd; c = get())
        if (c == '\r') {
            if (peek() == '\n') get();
            return;
        }
}

void SortedSectionsParser::readHeader(std::string& name) {
    name.clear();
    // The "]" is left unread here; endLine consumes it together with the rest of the line.
    for (int c = peek(); c != ']'; c = peek()) {
        if (c == kEnd || c == '\r')
            throw NerqError(text::de("Sektionsnamenszeile ohne schließende eckige Klammer ]"));
        name += char(get());
    }
    endLine();
}

bool SortedSectionsParser::readComment() {
    get();  // ";"
    bool repeatAllowed = false;
    if (peek() == '$') {
        get();
        // The "D" is only peeked; endLine consumes it with the rest of the comment.
        repeatAllowed = peek() == 'D';
    }
    endLine();
    return repeatAllowed;
}

void SortedSectionsParser::readValue(std::string& value) {
    for (int c = peek(); c != kEnd && c != '\r'; c = peek()) {
        // The check comes before each append, so a value may reach exactly kMaxSectionBytes, and
        // one more byte raises.
        if (value.size() == kMaxSectionBytes) raiseSectionOverflow(fileName_);
        value += char(get());
    }
    // This runs on every call, so each continued piece that ends in a backslash gets its own "par
    // ".
    if (value.ends_with('\\')) {
        if (value.size() + 4 > kMaxSectionBytes) raiseSectionOverflow(fileName_);
        value += "par ";
    }
    endLine();
}

std::pair<std::string, std::string> SortedSectionsParser::readKeyLine() {
    std::pair<std::string, std::string> line;
    for (int c = peek(); c != kEnd && c != '\r' && c != '='; c = peek()) {
        get();
        // Key bytes beyond the limit are still consumed, so the rest of the line is read
        // correctly, but they are dropped.
        if (line.first.size() < kMaxKeyBytes) line.first += char(c);
    }
    if (peek() == '=') {
        get();
        readValue(line.second);
    } else {
        endLine();
    }
    return line;
}

bool SortedSectionsParser::next(ParsedSection& section) {
    if (!atHeader_) return false;
    atHeader_ = false;
    section = ParsedSection{};
    readHeader(section.name);
    bool continues = false;  // a TAB line continues the last key line
    // A "[" is seen only at a line start, because every branch consumes whole lines.
    for (int c = peek(); c != kEnd; c = peek()) {
        if (c == '[') {
            get();
            atHeader_ = true;
            break;
        }
        if (c == '\r') {
            endLine();
        } else if (c == ';') {
            section.repeatAllowed |= readComment();
            continues = false;
        } else if (c == '\t' && continues) {
            get();
            readValue(section.lines.back().second);
        } else {
            // A TAB line after a comment, or before any key line, starts a new key line with its
            // TAB dropped.
            if (c == '\t') get();
            section.lines.push_back(readKeyLine());
            continues = true;
        }
    }
    return true;
}

}  // namespace nerq::sections
