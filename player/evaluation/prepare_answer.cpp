/*
 * Prepares a raw answer for evaluation. Button and input-field prefixes are stripped first, and
 * the field name is recorded. Typed answers then get their stress marks turned into codes. For
 * long sentences every "_" is removed and its index kept, so stored() can put each one back in the
 * same place.
 */
#include <algorithm>
#include <string_view>

#include "player/evaluation/answer_text.h"
#include "player/evaluation/answer_types.h"
#include "player/evaluation/evaluate.h"

namespace nerq::player {
namespace {

// The field name starts after four characters and keeps at most ten, so "InpxF1234567890123" gives
// "F123456789".
constexpr std::size_t kFieldPrefixLength = 4;  // "Inp" and the character after it
constexpr std::size_t kFieldNameLength = 10;

// "Btn…_answer" loses everything up to its first "_"; "Inp<field>_answer" loses its first word,
// which names the input field.
std::string_view withoutPrefix(std::string_view raw, std::string& activeField) {
    if (raw.starts_with("Btn")) {
        const std::size_t underscore = raw.find('_');
        return underscore == std::string_view::npos ? raw : raw.substr(underscore + 1);
    }
    if (raw.starts_with("Inp")) {
        const std::size_t underscore = raw.find('_');
        const std::string_view word = raw.substr(0, underscore);
        if (word.size() > kFieldPrefixLength) {
            // substr clamps the length, so a short word such as "InpxFeld" gives "Feld"; a word of
            // four or fewer characters leaves activeField unchanged.
            activeField = word.substr(kFieldPrefixLength, kFieldNameLength);
        }
        // An "Inp" answer without any "_" is all prefix, so the prepared text is empty.
        return underscore == std::string_view::npos ? std::string_view{}
                                                    : raw.substr(underscore + 1);
    }
    return raw;
}

}  // namespace

PreparedAnswer prepareAnswer(int type, std::string_view raw) {
    PreparedAnswer prepared;
    const std::string_view answer = withoutPrefix(raw, prepared.activeField);
    // A control answer is compared as sent: "$Qu_…" keeps its "_" on a long-sentence page.
    if (controlAnswerResult(answer) != 0 || !evaluation::isTypedAnswer(type)) {
        prepared.text = answer;
        return prepared;
    }
    std::string coded = learnerStressToCodes(answer);
    if (!evaluation::isLongSentence(type)) {
        prepared.text = std::move(coded);
        return prepared;
    }
    prepared.text.reserve(coded.size());
    for (std::size_t i = 0; i < coded.size(); ++i) {
        if (coded[i] == '_') {
            // Indexes refer to the coded text and are recorded in increasing order, which stored()
            // relies on.
            prepared.removedUnderscores.push_back(i);
        } else {
            prepared.text += coded[i];
        }
    }
    return prepared;
}

std::string PreparedAnswer::stored() const {
    std::string out = text;
    for (const std::size_t pos : removedUnderscores) {
        // Inserting in increasing order puts each "_" back at its original index, since every
        // earlier one is already in place; std::min keeps a too-large index within the string.
        out.insert(std::min(pos, out.size()), 1, '_');
    }
    return out;
}

}  // namespace nerq::player
