#include "common/sections/section_file_reader.h"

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
    for (const char c : line.substr(1)) {
        if (c != '|') {
            section.header += c;
            continue;
        }
        section.stemLength = marked ? SectionFileReader::kTwoStemMarks : int(section.header.size());
        marked = true;
    }
    if (!section.header.empty()) section.header.pop_back();
}

}  // namespace

SectionFileReader::SectionFileReader(stream::TFStream& in, std::string fileName)
    : in_(in), fileName_(std::move(fileName)) {
    if (in_.eof()) return;  // an empty file holds no section
    const char first = in_.readByte();
    in_.pushBack();
    if (first != '[' && first != 'X') raiseWrongFormat(fileName_);
    std::string line;
    while (readLine(line))
        if (line.starts_with('[')) {
            header_ = std::move(line);
            return;
        }
}

bool SectionFileReader::readLine(std::string& line) {
    if (in_.eof()) return false;
    line.clear();
    lineCut_ = false;
    while (!in_.eof()) {
        const char c = in_.readByte();
        if (c == '\r') return true;
        if (c == '\n') continue;
        if (line.size() < kMaxSectionBytes)
            line += c;
        else
            lineCut_ = true;
    }
    return true;
}

void SectionFileReader::checkRoom(const SectionText& section, std::size_t more) const {
    if (lineCut_ || section.header.size() + 1 + section.body.size() + more > kMaxSectionBytes)
        raiseSectionOverflow(fileName_);
}

bool SectionFileReader::next(SectionText& section) {
    if (!header_) return false;
    parseHeader(*header_, section);
    header_.reset();
    section.body.clear();
    checkRoom(section, 0);
    std::string current, line;
    const auto endCurrent = [&] {
        if (!current.empty()) section.body += current + '\r';
        current.clear();
    };
    while (readLine(line)) {
        if (line.starts_with('[')) {
            header_ = std::move(line);
            break;
        }
        if (line.starts_with('\t')) {
            current.append(line, 1);  // the key part ended with the line it continues
        } else {
            endCurrent();
            current = std::move(line);
            upperAscii(current, 0, current.find('='));
        }
        if (current.ends_with('\\')) current += "par ";
        checkRoom(section, current.empty() ? 0 : current.size() + 1);  // an empty line is dropped
    }
    endCurrent();
    return true;
}

}  // namespace nerq::sections
