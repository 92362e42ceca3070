/*
 * Decides which operators each problem type allows in a condition and puts a condition's text into
 * the form kept in the problem's conditions string. Short answers are checked, then trimmed and
 * upper-cased as the type's flags say. Choice lists and key-code lists become one character per
 * number, and the whole-line forms of the "m" and key-code types have their own checks. Every
 * refusal is thrown as a KeyFault through fail().
 */
#include "player/book/condition_rules.h"

#include <algorithm>

#include "common/env/decimal_text.h"
#include "player/book/key_fault.h"
#include "player/book/problem_type.h"
#include "player/evaluation/answer_text.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

// Operators each type family may use besides the default one; allowedOperators picks among these
// sets.
constexpr std::string_view kShortOperators = "<=>]}";
constexpr std::string_view kShortListOperators = "#()<=>[]{}";
constexpr std::string_view kSentenceOperators = "#<=>]{}";
constexpr std::string_view kChoiceSetOperators = "#()<=>";
// Word delimiters of the evaluation: a word condition ("}") of a short answer may hold none.
constexpr std::string_view kWordDelimiters = " !?#$%&(){}[]+-*,.:;\"";

// Stored choice numbers are characters; these three would read as a sign or a line end.
bool isStorableChoice(long long number) {
    // A number equal to one of these would be misread once stored as a character, so such a choice
    // is refused.
    return number != kPositive && number != kNegative && number != kLineSeparator;
}

std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // All-blank text gives an empty view.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isInteger(std::string_view text) { return env::parseDecimal(text).has_value(); }

// Numbers cut at `separator` (blanks around them allowed), each in [low, high]; empty when one is
// not (or when there are none).
std::string numbersAsCharacters(std::string_view text, char separator, long long low, long long high) {
    std::string codes;
    std::size_t start = 0;
    // The loop runs while start <= size, so the piece after a last separator is still examined,
    // even when empty. "1,3" with ',' and high 4 gives the characters with codes 1 and 3.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view piece = trimmedBlanks(text.substr(start, end - start));
        start = end + 1;
        // Only a blank separator skips empty pieces; with any other separator an empty piece goes
        // to parseDecimal like the rest.
        if (piece.empty() && separator == ' ') continue;  // runs of blanks
        const auto number = env::parseDecimal(piece);
        // One bad number makes the whole result empty, which storedConditionText reports as a
        // fault.
        if (!number || *number < low || *number > high || !isStorableChoice(*number)) return {};
        codes += static_cast<char>(*number);
    }
    return codes;
}

std::string_view allowedOperators(int type) {
    const int plain = withoutRussian(type);
    // Short answers and sentences are chosen by their type flags. Choice lists and key codes are
    // compared without the Russian variant, so each shares one set with it.
    if (isShortAnswer(type)) return isListType(type) ? kShortListOperators : kShortOperators;
    if (isSentence(type)) return kSentenceOperators;
    if (plain == kTypeChoiceList) return kChoiceSetOperators;
    if (plain == kTypeKeyCodes) return "=";
    // Any other type allows only the default operator.
    return {};
}

std::string shortAnswerText(const SolutionRules& rules, char op, std::string_view text) {
    const int plain = withoutRussian(rules.type);
    // In list types, the counting and comparing operators need an integer text.
    if (isListType(rules.type) && (op == '#' || op == '<' || op == '>') && !isInteger(text)) fail(kKeyNumberExpected);
    const bool wordCondition = plain == kTypeShort || plain == kTypeShortCase;
    if (wordCondition && op == '}' && text.find_first_of(kWordDelimiters) != std::string_view::npos)
        fail(kKeyDelimiterInWordCondition);
    // Trimming and case folding come after the checks, so the checks see the text as written.
    if (isTrimmed(rules.type)) text = trimmedBlanks(text);
    return isCaseSensitive(rules.type) ? std::string(text) : answerUpper(text);
}

}  // namespace

void checkOperator(int type, char op) {
    // Unanswerable types and the default operator pass without a check.
    if (isUnanswerable(type) || op == kDefaultOperator) return;
    if (allowedOperators(type).find(op) == std::string_view::npos) fail(kKeyOperatorNotForType);
}

std::string storedConditionText(const SolutionRules& rules, char op, std::string_view text) {
    if (isShortAnswer(rules.type)) return shortAnswerText(rules, op, text);
    // Only kTypeChoiceList itself, compared as it stands, turns numbers into characters; the
    // separator comes from the problem's options.
    if (rules.type == kTypeChoiceList) {
        std::string choices = numbersAsCharacters(text, rules.options.separator, 1, rules.choiceCount);
        if (choices.empty()) fail(kKeyBadChoiceList);
        return choices;
    }
    return std::string(text);
}

std::string storedChoice(std::string_view text, int choiceCount) {
    const auto number = env::parseDecimal(text);
    if (!number || *number < 1 || *number > choiceCount) fail(kKeyBadChoice);
    std::string choices(static_cast<std::size_t>(choiceCount), '-');
    // Choice 2 of 2 gives "-+".
    choices[static_cast<std::size_t>(*number - 1)] = '+';
    return choices;
}

void checkKeyCode(std::string_view text) {
    text = trimmedBlanks(text);
    const std::size_t significant = text.find_first_not_of('0');
    // Leading zeros do not count: "000ff1" leaves "ff1", three digits. An all-zero text counts as
    // the single digit "0", and an empty text fails the hex check.
    const std::string_view digits = significant == std::string_view::npos ? "0" : text.substr(significant);
    const bool hex = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    if (!hex || digits.size() > 4) fail(kKeyBadKeyCode);
}

std::string storedKeyCodes(std::string_view text) {
    std::string codes;
    std::size_t start = 0;
    // Blank runs are skipped anywhere. Each number must lie in 1..254, so "65 66" becomes the two
    // characters with those codes.
    while ((start = text.find_first_not_of(' ', start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const auto number = env::parseDecimal(text.substr(start, end - start));
        if (!number || *number < 1 || *number > 254) fail(kKeyBadKeyCode);
        codes += static_cast<char>(*number);
        start = end;
    }
    // A text that holds no number is refused as well.
    if (codes.empty()) fail(kKeyBadKeyCode);
    return codes;
}

}  // namespace nerq::player
