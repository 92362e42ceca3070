/*
 * Recognizes the control answers that the viewer sends in place of a learner's text: exact texts
 * from a table mapped to result codes, and any text beginning with "$Qu_" as a jump whose target
 * comes from the next three characters.
 */
#include <array>
#include <string_view>
#include <utility>

#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

constexpr std::string_view kJumpPrefix = "$Qu_";

// "$None$" is no control answer: it is evaluated like any other text.
constexpr std::array<std::pair<std::string_view, int>, 10> kControlAnswers{{
    {"$Ok$", result_code::kRight},
    {"$End$", result_code::kEnd},
    {"$Break$", result_code::kBreakOff},
    {"$Skip$", result_code::kSkip},
    {"$Back$", result_code::kBack},
    {"$TimeOut$", result_code::kTimeOut},
    {"$Exc0$", result_code::kShowAgain},
    {"$Exec$", result_code::kNextMode},
    {"$Exit$", result_code::kExit},
    {"$List$", result_code::kProblemList},
}};

}  // namespace

int controlAnswerResult(std::string_view answer) {
    if (answer.starts_with(kJumpPrefix)) return result_code::kJump;
    for (const auto& [text, result] : kControlAnswers) {
        if (answer == text) return result;
    }
    return 0;
}

int jumpTarget(std::string_view answer) {
    // Only the first three characters after the prefix count: "$Qu_0125" gives 12, "$Qu_1a3" gives
    // -1.
    if (!answer.starts_with(kJumpPrefix) || answer.size() < kJumpPrefix.size() + 3) return -1;
    int number = 0;
    for (const char c : answer.substr(kJumpPrefix.size(), 3)) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace nerq::player
