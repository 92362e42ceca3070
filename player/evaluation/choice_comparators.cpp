// Multiple choice: one choice ("m") as the stored string of "-" and "+", several ("m+") as the
// set of selected positions against a set of choice numbers.
#include <bitset>

#include "player/evaluation/comparator.h"

namespace nerq::player::evaluation {
namespace {

class ChoiceComparator final : public Comparator {
public:
    explicit ChoiceComparator(std::string_view answer) : Comparator(answer, false) {}

private:
    std::optional<bool> compares(const Condition& condition, char) override {
        return answer() == condition.text;
    }
    std::string failure(const Condition&) override { return {}; }
};

// Choice numbers are bytes, so a set of 256 holds every number a condition can name.
using ChoiceSet = std::bitset<256>;

class ChoiceSetComparator final : public Comparator {
public:
    explicit ChoiceSetComparator(std::string_view answer) : Comparator(answer, false) {
        for (std::size_t i = 0; i < answer.size(); ++i) {
            if (answer[i] != '+' && answer[i] != '1') continue;
            ++selectedCount_;
            if (i + 1 < selected_.size()) {
                selected_.set(i + 1);
            } else {
                selectedBeyondNumbers_ = true;
            }
        }
    }

private:
    static std::optional<long> countOf(std::string_view text) {
        if (text.empty()) return std::nullopt;
        return static_cast<unsigned char>(text.front());
    }

    std::optional<bool> compares(const Condition& condition, char) override {
        ChoiceSet wanted;
        for (const char c : condition.text) wanted.set(static_cast<unsigned char>(c));
        switch (condition.op) {
            case '#': case '<': case '>': {
                const std::optional<long> n = countOf(condition.text);
                if (!n) return std::nullopt;
                return countCompares(condition.op, selectedCount_, *n);
            }
            case '(':
                return !selectedBeyondNumbers_ && (selected_ & ~wanted).none();
            case ')':
                return (wanted & ~selected_).none();
            default:  // "=" and the default operator
                return !selectedBeyondNumbers_ && selected_ == wanted;
        }
    }

    std::string failure(const Condition& condition) override {
        switch (condition.op) {
            case '#': case '<': case '>': {
                const std::optional<long> n = countOf(condition.text);
                if (!n) return {};
                return countMessage(condition.op, condition.positive, selectedCount_, *n);
            }
            default:
                return {};
        }
    }

    ChoiceSet selected_;
    long selectedCount_ = 0;
    bool selectedBeyondNumbers_ = false;  // a position past 255, which no condition can name
};

}  // namespace

std::unique_ptr<Comparator> makeChoiceComparator(std::string_view answer) {
    return std::make_unique<ChoiceComparator>(answer);
}

std::unique_ptr<Comparator> makeChoiceSetComparator(std::string_view answer) {
    return std::make_unique<ChoiceSetComparator>(answer);
}

}  // namespace nerq::player::evaluation
