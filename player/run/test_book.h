#pragma once
// A small exercise book built in memory for the tests of the exercise run: the fields the
// reader would fill, without a file.
#include <string>

#include "player/book/key_buch.h"
#include "player/book/problem_type.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player::testing {

// One positive default condition per solution line.
inline std::string conditionsOf(std::initializer_list<std::string> lines) {
    std::string stored;
    for (const std::string& line : lines) {
        if (!stored.empty()) stored += kLineSeparator;
        stored += std::string{kPositive, kDefaultOperator} + line;
    }
    return stored;
}

inline TFrage shortProblem(const std::string& question, const std::string& solution, int weight = 1) {
    TFrage problem;
    problem.weight = static_cast<std::uint8_t>(weight);
    problem.type = kTypeShort;
    problem.questionText = question + "\\";
    problem.hintText = "Hinweis zu " + question + "\\";
    problem.mask = "_20_";
    problem.conditions = conditionsOf({solution});  // "s": stored upper case
    problem.solutionText = solution + "\\";
    return problem;
}

inline TKeyBuch bookOf(std::initializer_list<TFrage> problems, std::uint16_t offered = 0x023F) {
    TKeyBuch book;
    book.filePath = "/kurs/KEY/lekt3.key";
    book.fileName = "lekt3";
    book.offeredModes = offered;
    for (const TFrage& problem : problems) book.problems.push_back(problem);
    book.problemCount = static_cast<int>(problems.size());
    book.lastProblem = book.problemCount;
    return book;
}

}  // namespace nerq::player::testing
