/*
 * Joins list items, finds the entry named by the first AB1 item, and reads a value from the entry
 * or, when the entry has none, from a related entry.
 */
#include "lang/dictionary/article_fragments.h"

#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {

std::string joinItems(const std::vector<std::string>& items, std::string_view separator, std::string_view lastSeparator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last separator goes only before the final item: {a,b,c} with ", " and " und " gives
        // "a, b und c".
        if (i > 0) out += i + 1 == items.size() ? lastSeparator : separator;
        out += items[i];
    }
    return out;
}

JwlSection firstDerivationBase(const TJwlSection& entry) {
    const std::vector<std::string> bases = splitListItems(entry.raw("AB1"));
    if (bases.empty()) return nullptr;
    std::string first = bases.front();
    if (first.starts_with('%')) first.erase(0, 1);
    if (first.empty() || first == std::string(1, kDegreeSign) || first == "-") return nullptr;
    return entry.store().resolve(first);
}

std::string ownOrBorrowedValue(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view key,
                               bool verbsAskPartner) {
    std::string value = entry.raw(key);
    if (!value.empty()) return value;
    const int wordClass = entry.wordClass();
    // Borrowing skips a base or partner that is the entry itself; when nothing is borrowed, the
    // empty own value is returned.
    if (wordClass == 13 || wordClass == 14) {
        if (const JwlSection base = firstDerivationBase(entry); base && base.get() != &entry) return base->raw(key);
    } else if (verbsAskPartner && wordClass == word_class::kVerb) {
        const std::optional<JwlSection> partner = evaluator.parts().aspectPartner(entry);
        if (partner && *partner && partner->get() != &entry) return (*partner)->raw(key);
    }
    return value;
}

}  // namespace nerq::dictionary
