// Short answers typed into input fields: the answer against one condition text at a time.
#include "player/evaluation/answer_text.h"
#include "player/evaluation/collation.h"
#include "player/evaluation/comparator.h"
#include "player/evaluation/text_pattern.h"

namespace nerq::player::evaluation {
namespace {

// Blanks at both ends, and those next to the "_" between two fields, taken out.
std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // After the ends are cut, blanks before a "_" are dropped when it arrives and blanks after it
    // are skipped, so "  haus _ baum " becomes "haus_baum".
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '_') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
        } else if (c == ' ' && !out.empty() && out.back() == '_') {
            continue;
        }
        out += c;
    }
    return out;
}

class ShortAnswerComparator final : public Comparator {
public:
    // prepared() reads upper_ and trim_ while compared_ is being initialized, which works only
    // because those two members are declared before compared_.
    ShortAnswerComparator(std::string_view answer, bool russian, bool upper, bool trim)
        : Comparator(answer, russian), upper_(upper), trim_(trim), compared_(prepared(answer)) {}

private:
    std::string prepared(std::string_view text) const {
        std::string out = trim_ ? trimmed(text) : std::string(text);
        return upper_ ? answerUpper(out) : out;
    }

    std::optional<bool> compares(const Condition& condition, char) override {
        // The condition text gets the same trimming and upper casing as the answer, so both sides
        // are compared in the same form.
        const std::string text = prepared(condition.text);
        switch (condition.op) {
            case '<':
                // '<' and '>' order the answer against the condition text by collate, so a
                // condition "M" accepts "APFEL" for '<' and "ZEBRA" for '>'.
                return collate(compared_, text) < 0;
            case '>':
                return collate(compared_, text) > 0;
            case ']':
                return TextPattern(text, TextPattern::Use::Search).find(compared_).found;
            case '}':
                return TextPattern(text, TextPattern::Use::Search).findWord(compared_).found;
            default:  // "=" and the default operator: equal, a group standing for one character
                return TextPattern(text, TextPattern::Use::Whole).matchesWhole(compared_);
        }
    }

    // Every failed condition gives the same unknown-answer message, whatever its operator.
    std::string failure(const Condition&) override { return unknownAnswerMessage(); }

    bool upper_;
    bool trim_;
    std::string compared_;
};

}  // namespace

std::unique_ptr<Comparator> makeShortAnswerComparator(std::string_view answer, bool russian,
                                                      bool upper, bool trim) {
    return std::make_unique<ShortAnswerComparator>(answer, russian, upper, trim);
}

}  // namespace nerq::player::evaluation
