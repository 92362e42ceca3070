#pragma once
// One problem of an exercise book as the reader builds it. The first fields are the problem's
// statistics, which the running player keeps up to date; the rest come from the exercise file.
// Texts are 8-bit (CP1251/CP1252) as the file has them.
#include <cstdint>
#include <string>
#include <vector>

namespace nerq::player {

struct TFragStat {
    std::uint8_t weight = 0;      // right answers the repeating modes ask for
    double answerTime = 0;        // time taken for the last answer, in days
    std::int32_t rightCount = 0;  // right answers in the current run
    std::int32_t wrongCount = 0;  // wrong answers in the current run
    std::uint8_t lastResult = 0;  // 1 if the last answer was right
};

struct TFrage : TFragStat {
    std::string questionText;  // with the menu appended; page markup as written
    std::string hintText;      // the hint block's lines, joined with CR LF
    std::string mask;          // without its quotes, or the generated "_<w>_"
    std::string preset;        // without its quotes
    // Per solution line its conditions (sign 11 or 12, operator, text), the lines joined with
    // CR; for list types the separator comes first.
    std::string conditions;
    std::string solutionText;  // the solution lines as written, joined with CR LF
    std::string answer;        // the learner's last answer
    std::string feedback;      // the message of the last failed check
    std::int32_t type = 0;     // type code (problem_type.h)
    std::int32_t repetitionsLeft = 0;
    std::int32_t time = 100;        // percentage of the file's time limit; 0 for text pages
    char memoLines = '1';           // '1'..'9'
    std::int32_t filePosition = 0;  // byte position of the "\page" line
    std::string pageContext;        // the "\cred…" token of the "\page" line, or empty
    std::uint8_t pageFrame = 1;     // 0 when the "\page" line has "\box0"
    std::uint8_t hintFrame = 1;     // 0 when the "{\kh" line has "\box0"
};

// Entry 0 is an empty placeholder, so that problem n is entry n.
using TFragList = std::vector<TFrage>;

}  // namespace nerq::player
