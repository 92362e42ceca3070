/*
 * Turns a section file stream into SectionText records, one for each call of next. The constructor
 * checks the first byte and reads ahead to the first header line. Each next call parses the header
 * it holds, reads body lines up to the following "[" line, and keeps that line as the header for
 * the following call. Lines are gathered through keepPiece, which drops LF bytes, cuts a line at
 * the section limit and sets lineCut_, so that checkRoom raises the overflow error.
 */
#include "common/sections/section_file_reader.h"

#include <algorithm>

#include "common/sections/section_limits.h"
#include "common/sections/section_lines.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

[[noreturn]] void raiseWrongFormat(const std::string& fileName) {
    throw NerqError("wrong file format of \r" + fileName +
                    "\rChecking skipped.\r\rKorrigieren sie bitte den Anfang der\r" + fileName);
}

void parseHeader(std::string_view line, SectionText& section) {
    section.header.clear();
    section.stemLength = 0;
    bool marked = false;
    // substr(1) drops the "["; the loop joins the text between bars, so "[ab|c]" becomes "abc]",
    // with stemLength 2, before the last byte is popped.
    std::string_view rest = line.substr(1);
    for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        section.header.append(rest.substr(0, bar));
        section.stemLength = marked ? SectionFileReader::kTwoStemMarks : int(section.header.size());
        marked = true;
        rest.remove_prefix(bar + 1);
    }
    section.header.append(rest);
    if (!section.header.empty()) section.header.pop_back();
}

}  // namespace

SectionFileReader::SectionFileReader(stream::TFStream& in, std::string fileName)
    : in_(in), fileName_(std::move(fileName)) {
    if (in_.eof()) return;  // an empty file holds no section
    const char first = in_.readByte();
    in_.pushBack();
    if (first != '[' && first != 'X') raiseWrongFormat(fileName_);
    while (readLine(line_))
        if (line_.starts_with('[')) {
            takeHeader();
            return;
        }
}

bool SectionFileReader::readLine(std::string& line) {
    if (in_.eof()) return false;
    line.clear();
    lineCut_ = false;
    in_.readLinePieces([&](const char* from, std::size_t count) { keepPiece({from, count}, line); });
    return true;
}

void SectionFileReader::keepPiece(std::string_view piece, std::string& line) {
    while (!piece.empty()) {
        const std::string_view part = piece.substr(0, piece.find('\n'));
        // The line never exceeds kMaxSectionBytes, because each append is capped at room; once
        // room is 0, every further non-empty part sets lineCut_.
        const std::size_t room = kMaxSectionBytes - line.size();
        if (part.size() > room) lineCut_ = true;
        line.append(part.substr(0, room));
        // Steps past the part and its LF; min keeps the step inside a piece that ends without an
        // LF.
        piece.remove_prefix(std::min(part.size() + 1, piece.size()));
    }
}

void SectionFileReader::takeHeader() {
    header_.swap(line_);
    haveHeader_ = true;
}

void SectionFileReader::checkRoom(const SectionText& section, std::size_t more) const {
    // A line that was cut raises the error even when the rest of the section would fit.
    if (lineCut_ || section.header.size() + 1 + section.body.size() + more > kMaxSectionBytes)
        raiseSectionOverflow(fileName_);
}

void SectionFileReader::endLine(SectionText& section) {
    if (!current_.empty()) section.body.append(current_) += '\r';
    current_.clear();
}

bool SectionFileReader::next(SectionText& section) {
    if (!haveHeader_) return false;
    parseHeader(header_, section);
    haveHeader_ = false;
    section.body.clear();
    checkRoom(section, 0);
    current_.clear();
    while (readLine(line_)) {
        if (line_.starts_with('[')) {
            takeHeader();
            break;
        }
        if (line_.starts_with('\t')) {
            current_.append(line_, 1);  // the key part ended with the line it continues
        } else {
            endLine(section);
            current_.swap(line_);
            upperAscii(current_, 0, current_.find('='));
        }
        if (current_.ends_with('\\')) current_ += "par ";
        checkRoom(section, current_.empty() ? 0 : current_.size() + 1);  // an empty line is dropped
    }
    endLine(section);
    return true;
}

}  // namespace nerq::sections
