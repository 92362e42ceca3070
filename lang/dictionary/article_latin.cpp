// Latin equivalents: terms separated by "," (also "†"), groups by ";" (also "‡").
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_prose.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_references.h"

namespace nerq::dictionary {
namespace {

// Stored values use this single byte where a term list has a ","; renderLatin treats it as a term
// separator and can turn it into a paragraph break.
constexpr char kDagger = '\x86';        // "†": a "," inside a term list
constexpr char kDoubleDagger = '\x87';  // "‡": a ";"

std::string trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return std::string(text);
}

std::string clipboardLink(const std::string& term) {
    return "{\\se{\\m SetClipB('" + term + "',1031)\\picfn\\tp\\posyb copyRD.br\\v " +
           "diese lateinische Entsprechung in die Zwischenablage kopieren}}" + term;
}

}  // namespace

std::string renderLatin(RequestEvaluator&, const TJwlSection& entry, std::string_view options) {
    // The entry is looked up again in its store by header, and references are followed, so a value
    // such as "&B" yields the LAT of the entry that B names.
    std::string value = followEntryReferences(entry.store().find(entry.header()), "LAT").value;
    // An entry without its own terms takes those of its base-variant entry, as железный takes
    // железо's.
    if (value.empty())
        if (const JwlSection variant = entry.baseVariantEntry()) value = followEntryReferences(variant, "LAT").value;
    const bool paragraphs = hasOption(options, 'P');
    if (!hasOption(options, 'C')) {
        std::string out;
        for (const char c : value) {
            // Without "C", only the dagger bytes are replaced: with "P" each becomes a paragraph
            // break, otherwise "," or ";". Literal commas and semicolons are left as they are.
            if (c == kDagger || c == kDoubleDagger) out += paragraphs ? "\\par\r" : c == kDagger ? "," : ";";
            else out += c;
        }
        return out;
    }
    std::vector<std::string> terms;
    std::string term;
    // The appended "," flushes the last term, so "Ferrum†Fe‡Metallum" yields three terms.
    for (const char c : value + ",") {
        if (c == ',' || c == ';' || c == kDagger || c == kDoubleDagger) {
            // Pieces that are empty after trimming, as between two adjacent separators, are
            // dropped, so an empty value gives no links.
            if (std::string t = trimmed(term); !t.empty()) terms.push_back(clipboardLink(t));
            term.clear();
        } else {
            term += c;
        }
    }
    // Both separator arguments get the same text, so the last item is joined like all the others.
    const std::string separator = paragraphs ? "\\par\r\n" : ", ";
    return joinItems(terms, separator, separator);
}

}  // namespace nerq::dictionary
