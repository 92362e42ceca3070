// Duplicates: entries of the same meaning and form family; two-aspect verbs keep one list per aspect.
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_relations.h"
#include "lang/dictionary/article_word_list.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/verb_data.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

// Builds one sentence for a duplicate list: "Dublette" or "Teildublette", made plural for more
// than one item, then the items as a word list whose last separator is a comma. An empty list
// gives nothing, so the caller can tell whether a join is needed.
std::string sentence(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view value,
                     std::string_view aspectWord, bool partial) {
    const std::vector<std::string> items = splitListItems(value);
    if (items.empty()) return {};
    // A '%' on the first item marks the whole list as partial.
    partial = partial || items.front().starts_with('%');
    WordListFormat format;
    format.arguments = "f";
    format.lastSeparator = ", ";
    return "\\ql Beachte als " + std::string(aspectWord) + (partial ? "Teildublette" : "Dublette") +
           (items.size() > 1 ? "n" : "") + "\\sa0\\par\\s31 " +
           renderWordList(evaluator, entry, items, format, entry.header()) + ".";
}

}  // namespace

std::string renderDuplicates(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    std::optional<int> aspect;
    // Only verbs get an aspect; for other classes it stays empty and the sentence gets no aspect
    // word.
    if (entry.wordClass() == word_class::kVerb) aspect = evaluator.parts().aspectKind(entry);
    std::string text;
    if (aspect == aspect_kind::kTwoAspect) {
        const std::string imperfective = sentence(evaluator, entry, entry.raw("DUI"), "imperfektive ", true);
        const std::string perfective = sentence(evaluator, entry, entry.raw("DUP"), "perfektive ", true);
        // Two-aspect verbs get both lists as partial duplicates, separated by a paragraph only
        // when both are present.
        text = imperfective + (imperfective.empty() || perfective.empty() ? "" : "\\par ") + perfective;
    } else {
        const bool perfective = aspect == aspect_kind::kPerfective || aspect == aspect_kind::kPerfectiveTantum;
        const bool imperfective = aspect == aspect_kind::kImperfective || aspect == aspect_kind::kImperfectiveTantum;
        text = sentence(evaluator, entry, entry.raw("DUB"),
                        perfective ? "perfektive " : imperfective ? "imperfektive " : "", false);
    }
    if (text.empty()) return text;
    // A 'P' among the options after the first character puts a paragraph break before the text.
    return (options.size() > 1 && hasOption(options.substr(1), 'P') ? "\\par " : "") + text;
}

}  // namespace nerq::dictionary
