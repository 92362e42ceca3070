/*
 * Turns a plain solution line into the condition string the evaluation reads, each condition being
 * a sign byte, an operator byte and its text back to back. Choice and key pages take the whole
 * line as one condition and may not contain a mark; "k!" stores its key codes under "="; every
 * other type splits the line at the file's positive and negative marks. Text before the first mark
 * becomes a positive condition with the default operator, and each mark opens a condition running
 * to the next mark.
 */
#include "player/book/solution_line.h"

#include "player/book/key_fault.h"
#include "player/book/problem_type.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

std::string condition(char sign, char op, std::string_view text) {
    std::string stored{sign, op};
    stored += text;
    return stored;
}

// An all-blank input gives an empty view, since find_last_not_of returns npos.
std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// "k", "k#" and "m": the whole line is one condition, and it may not hold a mark.
std::string wholeLineCondition(std::string_view plain, const SolutionRules& rules) {
    if (plain.find_first_of(std::string{rules.options.positive, rules.options.negative}) != std::string_view::npos)
        fail(kKeyMarkInKeySolution);
    // Only plain "m" is compared here; "m+" never reaches this function.
    if (rules.type == kTypeChoice)
        return condition(kPositive, kDefaultOperator, storedChoice(plain, rules.choiceCount));
    checkKeyCode(plain);
    // Key pages are only checked by checkKeyCode; their stored condition carries no text.
    return condition(kPositive, kDefaultOperator, "");
}

std::string markedCondition(std::string_view piece, const SolutionRules& rules) {
    // A piece needs its mark, its operator and at least one character of text, so "!=" alone
    // fails.
    if (piece.size() < 3) fail(kKeyEmptyCondition);
    // Pieces always start at one of the two marks, so anything but the positive mark is the
    // negative one: "?]nicht" gives kNegative, operator "]" and text "nicht".
    const char sign = piece[0] == rules.options.positive ? kPositive : kNegative;
    const char op = piece[1];
    checkOperator(rules.type, op);
    return condition(sign, op, storedConditionText(rules, op, piece.substr(2)));
}

}  // namespace

std::string storedSolutionLine(std::string_view plain, const SolutionRules& rules) {
    if (plain.empty()) fail(kKeyEmptySolution);
    // Key pages match with or without "#", while the choice check compares the raw code.
    if (rules.type == kTypeChoice || withoutRussian(rules.type) == kTypeKey) return wholeLineCondition(plain, rules);
    if (rules.type == kTypeKeyCodes) return condition(kPositive, '=', storedKeyCodes(plain));

    const std::string marks{rules.options.positive, rules.options.negative};
    // With no mark, substr below takes the whole line, so "Haus" becomes one positive condition.
    std::size_t mark = plain.find_first_of(marks);
    std::string stored;
    const std::string_view leading = withoutLeadingBlanks(withoutTrailingBlanks(plain.substr(0, mark)));
    if (!leading.empty()) {
        stored = condition(kPositive, kDefaultOperator, storedConditionText(rules, kDefaultOperator, leading));
    } else if (mark == std::string_view::npos) {
        // Reached only when there is no mark and the line is nothing but blanks.
        fail(kKeyEmptyPiece);
    }
    while (mark != std::string_view::npos) {
        // A mark character inside a condition's text ends it and opens the next one: "!=A?]B"
        // gives two conditions.
        const std::size_t next = plain.find_first_of(marks, mark + 1);
        const std::size_t end = next == std::string_view::npos ? plain.size() : next;
        stored += markedCondition(withoutTrailingBlanks(plain.substr(mark, end - mark)), rules);
        mark = next;
    }
    return stored;
}

}  // namespace nerq::player
