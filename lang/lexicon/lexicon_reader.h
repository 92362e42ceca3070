#pragma once
// Reads the sections of one block of a lexicon file (CP1251):
//  - a header line "[" name "]"; a "]" that does not end the line belongs to the name, a "|"
//    is dropped and marks the stem length (the number of name characters before it);
//  - body lines are kept each ended by one CR; a line ends at CR, CR LF or LF; a run of empty
//    lines becomes one line end, and empty lines at the end of a body are dropped;
//  - a line beginning with "_" ends the block;
//  - a stem length above 0 is appended to the body as the line "~=" and the number.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::lexicon {

struct LexiconText {
    std::string name;
    std::string body;
};

class LexiconReader {
public:
    // The room a section's body (with its stem line) may take.
    static constexpr std::size_t kBufferSize = 65520;

    // stopAtBlockEnd: a "_" line ends the reading (a block of the main file); otherwise it is
    // passed over (the user dictionary has no blocks).
    LexiconReader(std::string_view bytes, std::string fileName, bool stopAtBlockEnd = true)
        : bytes_(bytes), fileName_(std::move(fileName)), stopAtBlockEnd_(stopAtBlockEnd) {}

    // The next section; false at the end of the block or of the bytes. Raises NerqError
    // ("eckige Klammer erwartet", "ReadSection: Puffergröße unzureichend") with the file name.
    bool next(LexiconText& section);

private:
    std::string_view line();  // the line at pos_ without its end; pos_ moves past the end
    void skipLineEnds();
    bool atBodyEnd() const;
    [[noreturn]] void fail(std::string_view message) const;

    std::string_view bytes_;
    std::string fileName_;
    std::size_t pos_ = 0;
    bool stopAtBlockEnd_;
    bool blockEnded_ = false;
};

}  // namespace nerq::lexicon
