// List answers: items between separators, matched against the items of a condition; matching
// uses items up, so that each item of the second list serves once.
#include <vector>

#include "player/evaluation/answer_text.h"
#include "player/evaluation/comparator.h"
#include "player/evaluation/item_matching.h"
#include "player/evaluation/text_pattern.h"

namespace nerq::player::evaluation {
namespace {

constexpr std::string_view kWrongItemCount = "falsche L{\\cchs0 \xF6}sungsanzahl";

// The pieces between separators; an empty text has none.
std::vector<std::string_view> itemsOf(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    if (text.empty()) return items;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        items.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

// How an answer item and a condition item are compared.
enum class Relation {
    Equal,         // the answer item is the condition item (a group stands for one character)
    Contains,      // the condition item occurs in the answer item
    ContainsWord,  // … as a whole word
};

class ListComparator final : public Comparator {
public:
    ListComparator(std::string_view answer, bool russian, bool upper)
        : Comparator(answer, russian), upperAnswer_(upper ? answerUpper(answer) : std::string(answer)) {}

private:
    std::optional<bool> compares(const Condition& condition, char separator) override {
        if (separator != separator_) {
            separator_ = separator;
            answerItems_ = itemsOf(upperAnswer_, separator);
            writtenItems_ = itemsOf(answer(), separator);
        }
        missing_ = std::nullopt;
        switch (condition.op) {
            case '#': case '<': case '>': {
                const std::optional<long> n = readCount(condition.text);
                if (!n) return std::nullopt;
                return countCompares(condition.op, static_cast<long>(answerItems_.size()), *n);
            }
            case '(': return eachAnswerItemFound(condition.text, separator, Relation::Equal);
            case ')': return eachConditionItemFound(condition.text, separator, Relation::Equal);
            case '[': return eachAnswerItemFound(condition.text, separator, Relation::Contains);
            case ']': return eachConditionItemFound(condition.text, separator, Relation::Contains);
            case '{': return eachAnswerItemFound(condition.text, separator, Relation::ContainsWord);
            case '}': return eachConditionItemFound(condition.text, separator, Relation::ContainsWord);
            default:  // "=" and the default operator: the same items, none left over
                return eachAnswerItemFound(condition.text, separator, Relation::Equal) &&
                       answerItems_.size() == itemsOf(condition.text, separator).size();
        }
    }

    static std::vector<TextPattern> patternsOf(std::string_view text, char separator,
                                               Relation relation) {
        const auto use = relation == Relation::Equal ? TextPattern::Use::Whole : TextPattern::Use::Search;
        std::vector<TextPattern> patterns;
        for (const std::string_view item : itemsOf(text, separator)) patterns.emplace_back(item, use);
        return patterns;
    }

    static bool related(const TextPattern& conditionItem, std::string_view answerItem,
                        Relation relation) {
        switch (relation) {
            case Relation::Equal: return conditionItem.matchesWhole(answerItem);
            case Relation::Contains: return conditionItem.find(answerItem).found;
            case Relation::ContainsWord: return conditionItem.findWord(answerItem).found;
        }
        return false;
    }

    bool eachAnswerItemFound(std::string_view conditionText, char separator, Relation relation) {
        const std::vector<TextPattern> patterns = patternsOf(conditionText, separator, relation);
        const std::size_t missing = firstUnassigned(
            answerItems_.size(), patterns.size(),
            [&](std::size_t i, std::size_t j) { return related(patterns[j], answerItems_[i], relation); });
        if (missing == kAllAssigned) return true;
        missing_ = writtenItems_[missing];  // as the learner wrote it
        return false;
    }

    bool eachConditionItemFound(std::string_view conditionText, char separator, Relation relation) {
        const std::vector<std::string_view> items = itemsOf(conditionText, separator);
        const std::vector<TextPattern> patterns = patternsOf(conditionText, separator, relation);
        const std::size_t missing = firstUnassigned(
            patterns.size(), answerItems_.size(),
            [&](std::size_t i, std::size_t j) { return related(patterns[i], answerItems_[j], relation); });
        if (missing == kAllAssigned) return true;
        missing_ = items[missing];
        return false;
    }

    std::string failure(const Condition& condition) override {
        switch (condition.op) {
            case '#': case '<': case '>': {
                const std::optional<long> n = readCount(condition.text);
                if (!n) return unknownAnswerMessage();
                if (condition.op == '#') return std::string(kWrongItemCount);
                return countMessage(condition.op, condition.positive,
                                    static_cast<long>(answerItems_.size()), *n);
            }
            default:
                // The first item not found; the whole answer when every item was found but the
                // condition failed all the same (items left over, or a negative condition).
                return missing_ ? unknownMessage(*missing_) : unknownAnswerMessage();
        }
    }

    std::string upperAnswer_;
    std::optional<char> separator_;
    std::vector<std::string_view> answerItems_;   // compared
    std::vector<std::string_view> writtenItems_;  // shown
    std::optional<std::string_view> missing_;
};

}  // namespace

std::unique_ptr<Comparator> makeListComparator(std::string_view answer, bool russian, bool upper) {
    return std::make_unique<ListComparator>(answer, russian, upper);
}

}  // namespace nerq::player::evaluation
