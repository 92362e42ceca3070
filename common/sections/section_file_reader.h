#pragma once
// Reads the sections of a section file for the section store. The text format:
//  - lines end at CR; LF bytes are dropped wherever they stand;
//  - the file begins with "[" (or with "X", then lines up to the first "[" line are passed over);
//  - a line beginning with "[" is a header: its text without the last byte (the closing "]");
//    the first "|" in it marks the stem length and is dropped, a second one sets 32767;
//  - in body lines the key part (up to the first "=") is upper-cased with the ASCII rule;
//    a line ending in a backslash gets "par " appended (the paragraph word "\par ");
//    a line beginning with TAB continues the previous line, the line break and the TAB dropped;
//    empty lines are dropped.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/stream/fstream.h"

namespace nerq::sections {

struct SectionText {
    std::string header;
    int stemLength = 0;  // 0 without "|"
    std::string body;    // lines each ended by CR
};

class SectionFileReader {
public:
    static constexpr int kTwoStemMarks = 32767;

    // in is open for reading. Raises the format error when the file does not begin with "[" or "X".
    SectionFileReader(stream::TFStream& in, std::string fileName);

    // The next section; false after the last. Raises the overflow error for a section whose text
    // (header, CR, body) would exceed kMaxSectionBytes.
    bool next(SectionText& section);

private:
    // A line without its CR and LF bytes; false at the end of the file. A line longer than a
    // section can hold is cut, and lineCut_ tells.
    bool readLine(std::string& line);
    // Appends the bytes of a piece of a line, its LF bytes dropped, as far as there is room.
    void keepPiece(std::string_view piece, std::string& line);
    void checkRoom(const SectionText& section, std::size_t more) const;
    // The line assembled so far goes into the body, unless it is empty.
    void endLine(SectionText& section);
    // The line just read is the header of the next section.
    void takeHeader();

    stream::TFStream& in_;
    std::string fileName_;
    bool lineCut_ = false;
    // Kept from section to section, so that their room is not allocated again for each line.
    std::string header_;  // the "[" line of the next section, when haveHeader_
    bool haveHeader_ = false;
    std::string line_;
    std::string current_;  // the line being assembled from its TAB continuations
};

}  // namespace nerq::sections
