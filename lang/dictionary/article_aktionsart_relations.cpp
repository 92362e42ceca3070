// Aktionsart relations: a two-column table of related verbs and their Aktionsart.
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_prose.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

// Heading paragraph and the definition of a two-cell shaded row; the loop in
// renderAktionsartRelations appends the rows and their borders.
constexpr std::string_view kTableStart =
    "\\s1 Beachte auch Aktionsartbeziehungen wie:\\par\\trowd\\trgaph70\\trbrdrv\\brdrs\\trbrdrt\\brdrs"
    "\\clshdng10000\\clcfpat24\\cellx4500\\clshdng10000\\clcfpat24\\cellx-1\\intbl";

// One row: the verb as a viewer link in the first cell. If the verb resolves to a real entry, the
// second cell holds a reference built from that entry's AA value and the verb, followed by its
// AA,B answer; otherwise the second cell stays empty.
std::string row(RequestEvaluator& evaluator, const TJwlSection& entry, const std::string& verb) {
    std::string out = viewerLink(verb, ",>-fd") + "\\cell";
    const JwlSection related = entry.store().resolve(verb);
    if (!related || related->isPlaceholder()) return out + "\\cell";
    // the stored value with ":" before its "[" (the AA request puts it there), else ":" after it
    std::string aktionsart = evaluator.evaluate(*related, "AA");
    if (aktionsart.find('[') == std::string::npos) aktionsart += ':';
    return out + "{\\se{\\r <AA" + aktionsart + "[" + verb + "]}" + evaluator.evaluate(*related, "AA,B") + "}\\cell";
}

}  // namespace

// LA is taken from the entry itself. When it is empty, LA comes from the entry named by the first
// AB2 item, unless that item resolves back to this entry. Without option T the raw list is
// returned unchanged.
std::string renderAktionsartRelations(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    std::string value = entry.raw("LA");
    if (value.empty()) {
        const std::vector<std::string> second = splitListItems(evaluator.evaluate(entry, "AB2"));
        if (!second.empty() && !second.front().empty())
            if (const JwlSection base = entry.store().resolve(second.front()); base && base.get() != &entry)
                value = base->raw("LA");
    }
    if (!hasOption(options, 'T')) return value;
    std::vector<std::string> verbs = splitListItems(value);
    // Each item loses its note and a leading '%'. Items left empty are dropped, so a list of only
    // notes gives an empty result.
    std::erase_if(verbs, [](std::string& v) {
        v = std::string(withoutNote(v));
        if (v.starts_with('%')) v.erase(0, 1);
        return v.empty();
    });
    if (verbs.empty()) return {};
    std::string out(kTableStart);
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        out += row(evaluator, entry, verbs[i]);
        // The last row gets the bottom border before its \row, and \trbrdrt is appended after the
        // first row.
        if (i + 1 == verbs.size()) out += "\\trbrdrb\\brdrs";
        out += "\\row";
        if (i == 0) out += "\\trbrdrt";
    }
    return out;
}

}  // namespace nerq::dictionary
