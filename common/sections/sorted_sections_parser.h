#pragma once
// Reads the text format of the sorted-sections reader (CP1252 or CP1251 bytes, lines ended by
// CR LF or CR):
//  - the file begins with "["; a header runs from "[" to the first "]", the rest of its line is
//    passed over;
//  - in a section a line beginning with "[" starts the next one; empty lines are passed over;
//    a line beginning with ";" is a comment, and a comment beginning ";$D" lets this section
//    stand beside an earlier one of the same name;
//  - any other line is key "=" value (at most 40 bytes of the key are kept, case unchanged); a
//    line without "=" is a key with an empty value; a following line beginning with TAB
//    continues the value; a value ending in a backslash, before a continuation or at its end,
//    gets "par " appended.
#include <string>
#include <utility>
#include <vector>

#include "common/stream/fstream.h"

namespace nerq::sections {

struct ParsedSection {
    std::string name;
    bool repeatAllowed = false;                              // the section had a ";$D" comment
    std::vector<std::pair<std::string, std::string>> lines;  // key and value, in file order
};

class SortedSectionsParser {
public:
    static constexpr std::size_t kMaxKeyBytes = 40;

    // in is open for reading.
    SortedSectionsParser(stream::TFStream& in, std::string fileName);

    // False when the file holds bytes but does not begin with "[".
    bool formatOk() const { return formatOk_; }
    // The next section; false after the last. Raises "Sektionsnamenszeile ohne schließende
    // eckige Klammer ]" for a header whose line ends before "]", and the section overflow error
    // for a value beyond 32765 bytes.
    bool next(ParsedSection& section);

private:
    static constexpr int kEnd = -1;

    int peek();
    int get();
    void endLine();  // passes the rest of the line and its line end
    void readHeader(std::string& name);
    bool readComment();
    std::pair<std::string, std::string> readKeyLine();
    void readValue(std::string& value);

    stream::TFStream& in_;
    std::string fileName_;
    int peeked_ = kEnd;
    bool hasPeeked_ = false;
    bool formatOk_ = true;
    bool atHeader_ = false;  // the "[" of the next section has been read
};

}  // namespace nerq::sections
