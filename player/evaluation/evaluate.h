#pragma once
// Evaluating an answer against the stored conditions of a problem, and preparing the answer the
// viewer sends back before it is evaluated.
//
// Stored conditions: per solution line a sequence of conditions, each one sign character
// (kPositive or kNegative), one operator character and the text; lines are joined with CR; for
// list types the first character of the whole string is the separator of the items.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::player {

// What an evaluation returns; the caller decides what comes next from it.
namespace result_code {
inline constexpr int kRight = 1;
inline constexpr int kWrong = 2;
inline constexpr int kShowAgain = 4;   // "$Exc0$"
inline constexpr int kBack = 5;        // "$Back$"
inline constexpr int kSkip = 6;        // "$Skip$"
inline constexpr int kBreakOff = 7;    // "$Break$"
inline constexpr int kEnd = 8;         // "$End$"
inline constexpr int kTimeOut = 10;    // "$TimeOut$"
inline constexpr int kExit = 11;       // "$Exit$"
inline constexpr int kNextMode = 13;   // "$Exec$"
inline constexpr int kProblemList = 14;  // "$List$"
inline constexpr int kJump = 15;       // "$Qu_" + three digits
}  // namespace result_code

// Characters of the stored conditions.
inline constexpr char kPositive = '\x0B';
inline constexpr char kNegative = '\x0C';
inline constexpr char kDefaultOperator = '\xAC';
inline constexpr char kLineSeparator = '\r';

struct Evaluation {
    int result = result_code::kWrong;
    // "<line number>: <message>" CR LF for every solution line that failed, in order.
    std::string messages;
    // The message of line 1; empty when the answer is right.
    std::string firstLineMessage;
    // For "$Qu_": the problem number in the three characters after the prefix, -1 when they
    // are not a number.
    int jumpTo = -1;
};

// Never fails and accepts any bytes: a condition it cannot read does not hold.
// `type` is the problem's type code, `answer` the prepared answer.
Evaluation evaluate(int type, std::string_view answer, std::string_view conditions);

// Result code of a control answer ("$Ok$", "$Skip$", ..., any "$Qu_…"), 0 for any other text.
int controlAnswerResult(std::string_view answer);

// The problem number of a "$Qu_" answer (the three characters after the prefix), -1 when the
// answer is no such jump or the three characters are not digits.
int jumpTarget(std::string_view answer);

struct PreparedAnswer {
    std::string text;         // what evaluate() gets
    std::string activeField;  // from an "Inp" answer: the input field to activate, else empty
    // Long sentence: where the "_" stood in the answer before they were taken out (0-based,
    // ascending, each counted in the answer with the earlier ones still in it).
    std::vector<std::size_t> removedUnderscores;

    // The text with the "_" put back: the form stored in the problem.
    std::string stored() const;
};

// The answer as the viewer sends it, made ready for evaluate(): the "Btn…_" or "Inp…_" prefix
// taken off, the learner's stress notation turned into codes (short answers and sentences), the
// "_" of a long sentence taken out. Control answers pass unchanged.
PreparedAnswer prepareAnswer(int type, std::string_view raw);

}  // namespace nerq::player
