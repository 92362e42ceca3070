// Sentences: the answer as a whole, its words, and patterns occurring in it.
#include <vector>

#include "player/evaluation/comparator.h"
#include "player/evaluation/item_matching.h"
#include "player/evaluation/text_pattern.h"

namespace nerq::player::evaluation {
namespace {

// Runs of characters between blanks.
std::vector<std::string_view> wordsOf(std::string_view text) {
    // Only ' ' separates words. Runs of blanks and blanks at either end produce no empty word, so
    // "ich  gehe   heim" has three words.
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ' ') ++pos;
        if (pos > start) words.push_back(text.substr(start, pos - start));
    }
    return words;
}

class SentenceComparator final : public Comparator {
public:
    SentenceComparator(std::string_view answer, bool russian)
        : Comparator(answer, russian), words_(wordsOf(answer)) {}

private:
    // Counts compare the number of words; a count readCount cannot read yields nullopt rather than
    // false.
    std::optional<bool> compares(const Condition& condition, char) override {
        switch (condition.op) {
            case '#': case '<': case '>': {
                const std::optional<long> n = readCount(condition.text);
                if (!n) return std::nullopt;
                return countCompares(condition.op, static_cast<long>(words_.size()), *n);
            }
            case ']':
                // ']' finds the pattern anywhere in the answer, while '}' needs it as a whole
                // word; no upper casing is applied in this class.
                return TextPattern(condition.text, TextPattern::Use::Search).find(answer()).found;
            case '}':
                return TextPattern(condition.text, TextPattern::Use::Search).findWord(answer()).found;
            case '{':
                return eachWordAllowed(condition.text);
            default:  // "=" and the default operator
                return TextPattern(condition.text, TextPattern::Use::Whole).matchesWhole(answer());
        }
    }

    // Every answer word is one of the condition's words, each of those serving once.
    bool eachWordAllowed(std::string_view allowed) {
        // Each condition word can serve one answer word only, so with "der die das" the answer
        // "die die" fails on its second "die"; unused condition words do not matter.
        std::vector<TextPattern> patterns;
        for (const std::string_view word : wordsOf(allowed)) {
            patterns.emplace_back(word, TextPattern::Use::Whole);
        }
        const std::size_t missing = firstUnassigned(
            words_.size(), patterns.size(),
            [&](std::size_t i, std::size_t j) { return patterns[j].matchesWhole(words_[i]); });
        // missingWord_ is rewritten on every call and empty on success, so failure() reports the
        // word of the latest '{' comparison.
        missingWord_ = missing == kAllAssigned ? std::string_view{} : words_[missing];
        return missing == kAllAssigned;
    }

    std::string failure(const Condition& condition) override {
        switch (condition.op) {
            case '#': case '<': case '>': {
                const std::optional<long> n = readCount(condition.text);
                if (!n) return unknownAnswerMessage();
                return countMessage(condition.op, condition.positive,
                                    static_cast<long>(words_.size()), *n);
            }
            case ']': case '}':
                return occurrenceMessage(condition.positive, shown(condition.text));
            case '{':
                // For a negative condition the whole answer is shown, since missingWord_ is empty
                // whenever every word was allowed.
                return unknownMessage(condition.positive ? missingWord_ : answer());
            default:
                return unknownAnswerMessage();
        }
    }

    // words_ are views into the characters of the answer given to the constructor and stay valid
    // only as long as those characters do.
    std::vector<std::string_view> words_;
    std::string_view missingWord_;
};

}  // namespace

std::unique_ptr<Comparator> makeSentenceComparator(std::string_view answer, bool russian) {
    return std::make_unique<SentenceComparator>(answer, russian);
}

}  // namespace nerq::player::evaluation
