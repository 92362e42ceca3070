/*
 * Reads a problem header line into a ProblemHeader: a weight of one to three leading digits, then
 * words, the first of them without "=" being the type and the rest options applied at problem
 * level. Type and options start as the file header's, except that the time is reset to the full
 * percentage.
 */
#include "player/book/problem_header.h"

#include <algorithm>

#include "player/book/key_fault.h"
#include "player/book/option_words.h"

namespace nerq::player {
namespace {

constexpr int kFullTime = 100;
constexpr int kLargestWeight = 255;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ProblemHeader parseProblemHeader(std::string_view line, const FileHeader& file) {
    const std::string_view trimmed = trimHeaderLine(line);
    if (trimmed.empty()) fail(kKeyEmptyProblemHeader);
    // Counts the leading digits: "255 m+" gives 3, while "1000" gives 4 and fails before stoi
    // runs, so the conversion cannot overflow.
    const std::size_t digits = std::find_if_not(trimmed.begin(), trimmed.end(), isDigit) - trimmed.begin();
    if (digits == 0 || digits > 3) fail(kKeyNoWeight);

    ProblemHeader header;
    header.weight = std::stoi(std::string(trimmed.substr(0, digits)));
    if (header.weight > kLargestWeight) fail(kKeyNoWeight);
    header.type = file.defaultType;
    header.typeWord = file.defaultTypeWord;
    header.options = file.options;
    // The file's time is in seconds, a problem's a percentage of it, so 100 stands until a "time="
    // option changes it.
    header.options.time = kFullTime;

    std::vector<std::string> words = headerWords(trimmed.substr(digits));
    const auto typeWord = std::find_if(words.begin(), words.end(),
                                       [](const std::string& word) { return word.find('=') == std::string::npos; });
    if (typeWord != words.end()) {
        header.typeWord = *typeWord;
        header.type = parseTypeWord(header.typeWord);
        words.erase(typeWord);
    }
    // Runs after the type is settled, since each option is checked against header.type.code.
    for (const std::string& word : words) applyOption(word, header.type.code, header.options, OptionLevel::Problem);
    return header;
}

}  // namespace nerq::player
