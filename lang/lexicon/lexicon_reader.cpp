/*
 * Parses sections from a byte view with a single cursor, pos_. next skips line ends, treats "_"
 * lines as a block end or passes over them, reads a "[" header through headerName, then gathers
 * body lines until a line starting with "[" or "_", or the end. line, skipLineEnds and atBodyEnd
 * are the cursor steps next is built from. blockEnded_ latches, so every call after a block end
 * keeps returning false. Format and size errors raise NerqError carrying fileName_.
 */
#include "lang/lexicon/lexicon_reader.h"

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::lexicon {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The name of a header line without its "[": the final "]" dropped, "|" dropped and counted.
LexiconText headerName(std::string_view header, std::size_t& stem) {
    // Only one final "]" is removed: "a]b]" becomes "a]b".
    if (header.ends_with(']')) header.remove_suffix(1);
    LexiconText text;
    stem = 0;
    for (const char c : header) {
        if (c == '|') {
            // Only the first "|" sets the stem: "a|b|c" gives "abc" with stem 1, and a leading "|"
            // gives 0, which adds no stem line.
            if (stem == 0) stem = text.name.size();
            continue;
        }
        text.name += c;
    }
    return text;
}

}  // namespace

std::string_view LexiconReader::line() {
    const std::size_t begin = pos_;
    while (pos_ < bytes_.size() && !isLineEnd(bytes_[pos_])) ++pos_;
    const std::string_view text = bytes_.substr(begin, pos_ - begin);
    // CR, CR LF and LF are each taken as one line end.
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return text;
}

void LexiconReader::skipLineEnds() {
    while (pos_ < bytes_.size() && isLineEnd(bytes_[pos_])) ++pos_;
}

bool LexiconReader::atBodyEnd() const {
    // A body ends only where a line begins with "[" or "_"; the same characters inside a line do
    // not end it.
    return pos_ >= bytes_.size() || bytes_[pos_] == '[' || bytes_[pos_] == '_';
}

void LexiconReader::fail(std::string_view message) const {
    throw NerqError(std::string(message) + "\r" + fileName_);
}

bool LexiconReader::next(LexiconText& section) {
    skipLineEnds();
    // In user-dictionary mode, "_" lines and the blank lines after them are passed over before the
    // header is looked for.
    while (!stopAtBlockEnd_ && pos_ < bytes_.size() && bytes_[pos_] == '_') {
        line();
        skipLineEnds();
    }
    // Once a "_" has ended the block, the flag makes every later call return false without moving.
    if (blockEnded_ || pos_ >= bytes_.size()) return false;
    if (bytes_[pos_] == '_') {
        blockEnded_ = true;
        return false;
    }
    // Any other first byte, such as text before the first header, is a format error.
    if (bytes_[pos_] != '[') fail("eckige Klammer erwartet");
    ++pos_;
    std::size_t stem = 0;
    section = headerName(line(), stem);
    // An empty header is replaced by a text naming the file, so a section name is never empty.
    if (section.name.empty()) section.name = "leerer Sektionsname in " + fileName_;
    skipLineEnds();
    // Blank lines are held back and emitted as one CR only when a non-empty line follows: "x",
    // three blanks, "y" gives "x\r\ry\r", and trailing blanks vanish.
    bool emptyRun = false;
    while (!atBodyEnd()) {
        const bool empty = isLineEnd(bytes_[pos_]);
        const std::string_view text = line();
        if (empty) {
            emptyRun = true;
            continue;
        }
        if (emptyRun) section.body += '\r';
        emptyRun = false;
        // The check comes before appending: 0 + 65519 + 1 = 65520 still fits, while one more byte
        // raises.
        if (section.body.size() + text.size() + 1 > kBufferSize) fail(text::de("ReadSection: Puffergröße unzureichend"));
        section.body.append(text) += '\r';
    }
    if (stem > 0) {
        const std::string stemLine = "~=" + std::to_string(stem) + "\r";
        if (section.body.size() + stemLine.size() > kBufferSize) fail(text::de("ReadSection: Puffergröße unzureichend"));
        section.body += stemLine;
    }
    return true;
}

}  // namespace nerq::lexicon
