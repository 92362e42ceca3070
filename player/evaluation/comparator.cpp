/*
 * Holds the parts shared by the comparators: holds() turns a subclass's comparison into pass or
 * fail against the condition's sign and takes the failure message, the count helpers serve the
 * "#", "<" and ">" conditions, and makeComparator picks a comparator from the type code and its
 * Russian bit.
 */
#include "player/evaluation/comparator.h"

#include "player/evaluation/answer_text.h"
#include "player/evaluation/answer_types.h"

namespace nerq::player::evaluation {
namespace {

constexpr std::string_view kUnknown = "unbekannt oder falsch: ";
constexpr std::string_view kTooFew = "zu wenig L{\\cchs0 \xF6}sungen";
constexpr std::string_view kTooMany = "zu viel L{\\cchs0 \xF6}sungen";
constexpr int kMaxCountDigits = 9;

}  // namespace

// A comparison that cannot be read fails for positive and negative conditions alike; `message` is
// written only on failure, so a passing call leaves its earlier text.
bool Comparator::holds(const Condition& condition, char separator, std::string& message) {
    const std::optional<bool> compared = compares(condition, separator);
    if (compared && *compared == condition.positive) return true;
    message = failure(condition);
    return false;
}

std::string Comparator::shown(std::string_view text) const {
    return russian_ ? inCyrillic(displayForm(text)) : displayForm(text);
}

std::string Comparator::unknownMessage(std::string_view text) const {
    std::string message(kUnknown);
    message += shown(text);
    return message;
}

// One leading sign is allowed; more than nine digits gives nothing, which keeps n within even a
// 32-bit long. Example: "  -42" gives -42, while "4a", "-" and "" give nothing.
std::optional<long> readCount(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > kMaxCountDigits) return std::nullopt;
    long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return negative ? -n : n;
}

bool countCompares(char op, long count, long n) {
    switch (op) {
        case '#': return count == n;
        case '<': return count < n;
        default: return count > n;
    }
}

// The count matters only for "#": a failed positive "<" means the count was not below n, so too
// many; a failed negative "<" means too few. Example: "#" with count 2 and n 3 gives too few.
std::string countMessage(char op, bool positive, long count, long n) {
    bool tooFew = false;
    switch (op) {
        case '#': tooFew = count < n; break;
        case '<': tooFew = !positive; break;
        default: tooFew = positive; break;
    }
    return std::string(tooFew ? kTooFew : kTooMany);
}

std::string occurrenceMessage(bool positive, const std::string& shownCondition) {
    std::string message = "\"" + shownCondition + "\"";
    message += positive ? " sollte in der Antwort vorkommen!" : " darf nicht in der Antwort vorkommen!";
    return message;
}

// Matches the full code, so the choice types get a comparator only without the Russian bit; any
// other code gives nullptr.
std::unique_ptr<Comparator> makeComparator(int type, std::string_view answer) {
    const bool russian = (type & kRussianBit) != 0;
    switch (type) {
        case kShort: case kShort | kRussianBit:
            return makeShortAnswerComparator(answer, russian, true, false);
        case kShortExact: case kShortExact | kRussianBit:
            return makeShortAnswerComparator(answer, russian, false, false);
        case kShortTrimmed: case kShortTrimmed | kRussianBit:
            return makeShortAnswerComparator(answer, russian, true, true);
        case kShortTrimmedExact: case kShortTrimmedExact | kRussianBit:
            return makeShortAnswerComparator(answer, russian, false, true);
        case kShortList: case kShortList | kRussianBit:
            return makeListComparator(answer, russian, true);
        case kShortExactList: case kShortExactList | kRussianBit:
            return makeListComparator(answer, russian, false);
        case kSentence: case kSentence | kRussianBit:
        case kLongSentence: case kLongSentence | kRussianBit:
            return makeSentenceComparator(answer, russian);
        case kChoice:
            return makeChoiceComparator(answer);
        case kChoiceSet:
            return makeChoiceSetComparator(answer);
        default:
            return nullptr;
    }
}

}  // namespace nerq::player::evaluation
