#pragma once
// The text of a handed-in test: the KEY file's lines with the learner's answers and a verdict
// per problem written in, a correction page in front and the summary at the end.
#include <string>
#include <vector>

#include "player/results/save_results.h"

namespace nerq::player {

struct ResultsText {
    std::vector<std::string> lines;  // without line ends
    ResultCounts counts;
};

// `keyLines` are the KEY file's physical lines (empty ones included). A returned correction
// (book.correctionReturned) is written as "Korrektur zum TESTAT", anything else as a test.
ResultsText buildResultsText(std::vector<std::string> keyLines, const TKeyBuch& book, const HandIn& handIn);

// The lines of a text (CR LF, LF or CR ends), a final line end adding no empty line.
std::vector<std::string> textLines(const std::string& text);

}  // namespace nerq::player
