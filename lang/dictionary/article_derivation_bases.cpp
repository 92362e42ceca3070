// Derivation bases as prose: "A, B und C und einer ansonsten kaum ... Einheit".
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_prose.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {

// Walks AB1 through AB6 in order. The items of each list, minus empty ones and a bare '%', become
// viewer links joined with "bzw.", using the options "102,dk" when there are alternatives and
// "102,d" otherwise. A list holding only the degree sign counts as a unit instead. The bases are
// then joined with commas and "und".
std::string renderDerivationBases(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view) {
    std::vector<std::string> bases;
    int units = 0;  // "°": units not used on their own
    for (int n = 1; n <= 6; ++n) {
        std::vector<std::string> alternatives = splitListItems(evaluator.evaluate(entry, "AB" + std::to_string(n)));
        std::erase_if(alternatives, [](const std::string& a) { return a.empty() || a == "%"; });
        if (alternatives.empty()) continue;
        if (alternatives.size() == 1 && alternatives.front() == std::string(1, kDegreeSign)) {
            ++units;
            continue;
        }
        std::vector<std::string> links;
        for (std::string& alternative : alternatives) {
            if (alternative.starts_with('%')) alternative.erase(0, 1);
            links.push_back(viewerLink(alternative, alternatives.size() > 1 ? "102,dk" : "102,d"));
        }
        bases.push_back(joinItems(links, "\\~/ ", " bzw. "));
    }
    std::string text = joinItems(bases, ", ", " und ");
    if (units == 0) return text;
    // Units without any bases: the phrase stands alone, in the plural whatever the count. With
    // bases, one unit is singular and more are plural.
    if (bases.empty()) return german("ansonsten kaum als selbstständige Wortformen in Erscheinung tretenden Einheiten");
    return text + german(units == 1 ? " und einer ansonsten kaum als selbstständige Wortform in Erscheinung tretenden Einheit"
                                    : " und ansonsten kaum als selbstständige Wortformen in Erscheinung tretenden Einheiten");
}

}  // namespace nerq::dictionary
