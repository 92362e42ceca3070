#pragma once
// The comparators of the problem types: each is made for one answer and tests the conditions of
// the solution lines against it, one by one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "player/evaluation/conditions.h"

namespace nerq::player::evaluation {

class Comparator {
public:
    Comparator(std::string_view answer, bool russian) : answer_(answer), russian_(russian) {}
    virtual ~Comparator() = default;
    Comparator(const Comparator&) = delete;
    Comparator& operator=(const Comparator&) = delete;

    // Whether the condition holds: its comparison, or for a negative condition the comparison
    // failing. When it does not hold, `message` is the line's message.
    bool holds(const Condition& condition, char separator, std::string& message);

    // "unbekannt oder falsch: " + the answer as shown.
    std::string unknownAnswerMessage() const { return unknownMessage(answer_); }

protected:
    // The comparison itself; nothing when the condition cannot be read (a count that is not a
    // number): such a condition does not hold, whatever its sign.
    virtual std::optional<bool> compares(const Condition& condition, char separator) = 0;
    virtual std::string failure(const Condition& condition) = 0;

    std::string_view answer() const { return answer_; }
    // Display form, in the Cyrillic character set for a Russian answer.
    std::string shown(std::string_view text) const;
    std::string unknownMessage(std::string_view text) const;

private:
    std::string_view answer_;
    bool russian_;
};

// The comparator of a type for an answer, or nullptr for the types that are never right.
// `answer` must outlive the comparator.
std::unique_ptr<Comparator> makeComparator(int type, std::string_view answer);

// The comparators by kind. Short answers: upper case on both sides and/or blanks trimmed.
std::unique_ptr<Comparator> makeShortAnswerComparator(std::string_view answer, bool russian,
                                                      bool upper, bool trim);
std::unique_ptr<Comparator> makeSentenceComparator(std::string_view answer, bool russian);
// Lists: with `upper`, the answer is upper-cased (the stored items are already).
std::unique_ptr<Comparator> makeListComparator(std::string_view answer, bool russian, bool upper);
// One choice ("m"): the answer is the stored string of "-" and "+".
std::unique_ptr<Comparator> makeChoiceComparator(std::string_view answer);
// Several choices ("m+"): the positions of "+" or "1" in the answer against a set of codes.
std::unique_ptr<Comparator> makeChoiceSetComparator(std::string_view answer);

// Counting conditions ("#", "<", ">"): the condition text as an integer; nothing when it is
// not one.
std::optional<long> readCount(std::string_view text);
bool countCompares(char op, long count, long n);
// "zu wenig L{\cchs0 ö}sungen" or "zu viel …" for a failed count condition.
std::string countMessage(char op, bool positive, long count, long n);

// `"<condition>" darf nicht in der Antwort vorkommen!` or `… sollte …`.
std::string occurrenceMessage(bool positive, const std::string& shownCondition);

}  // namespace nerq::player::evaluation
