/*
 * Renders single article fields of an entry from its raw stored values: text block names looked up
 * in the texts file, media references turned into the viewer's table macro, transitivity, stored
 * word forms, a component's German equivalent, and braced names turned into viewer links. Without
 * options each function answers the stored text, and options pick a richer rendering. A stored '"'
 * on a verb stands for the aspect partner's value, through ownOrPartnerValue, which
 * renderMediaItem also uses. renderComponentEquivalent calls the evaluator again for the first
 * component.
 */
#include "lang/dictionary/article_texts.h"

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/request_references.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {

std::string renderTextBlock(const TJwlSection& entry, std::string_view key, char defaultLetter, std::string_view options) {
    const std::string name = entry.raw(key);
    if (options.empty() || name.empty()) return name;
    // R wins over D when both are given, and options naming neither fall back to defaultLetter, so
    // any non-empty options lead to a lookup; an entry without a block name answers empty even
    // with options.
    const char letter = hasOption(options, 'R') ? 'R' : hasOption(options, 'D') ? 'D' : defaultLetter;
    return entry.store().auxiliaryValue(AuxiliaryFile::Texts, name, std::string(1, letter));
}

std::string renderMediaItem(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view key,
                            std::string_view options) {
    // The value comes from the entry found under its own header with references followed, not from
    // entry.raw; only a bare '"' then goes on to the aspect partner.
    std::string value = followEntryReferences(entry.store().find(entry.header()), key).value;
    if (value == "\"") value = ownOrPartnerValue(evaluator, entry, key);
    if (options.empty()) return value;
    if (options.starts_with('?')) return value.empty() ? "" : "\\true ";
    // Example: "S..\Haus" splits at 1, giving file "S" and key "Haus" (split + 3 skips "..\");
    // "S..Haus" has no "..\" and answers empty. The "?" check comes earlier, so it needs no
    // well-formed value.
    const std::size_t split = value.find("..\\");
    if (value.empty() || split == std::string::npos) return {};
    return "{\\&TB(" + value.substr(0, split) + "," + value.substr(split + 3) + "," + std::string(options) + ")}";
}

std::string renderGovernment(const TJwlSection& entry, std::string_view options) {
    const std::string value = entry.raw("REK");
    const char kind = value.empty() ? '\0' : value.front();
    if (kind != 't' && kind != 'i') return {};
    // 'L' may stand anywhere in the options, and everything after it is appended as it is: "L (mit
    // Akk.)" gives "transitiv (mit Akk.)".
    const std::size_t l = options.find('L');
    if (l == std::string_view::npos) return std::string(1, kind);
    std::string text = (kind == 't' ? "transitiv" : "intransitiv") + std::string(options.substr(l + 1));
    return entry.isPlaceholder() ? "{\\i vermutlich " + text + "}" : text;
}

std::string renderStoredForms(const TJwlSection& entry, std::string_view options) {
    const std::string value = entry.raw("RAW");
    if (!hasOption(options, 'T') || value.empty()) return value;
    std::vector<std::string> forms;
    std::string form;
    // begin may reach value.size() so that the last piece (end == size) is handled; consecutive
    // blanks give empty forms, which are dropped.
    for (std::size_t begin = 0; begin <= value.size();) {
        std::size_t end = value.find(' ', begin);
        if (end == std::string::npos) end = value.size();
        form += value.substr(begin, end - begin);
        begin = end + 1;
        // the blank after a stress mark ("\acu ") belongs to the mark, not between two forms
        if (form.ends_with("\\acu") || form.ends_with("\\gra") || form.ends_with("\\dot")) {
            form += ' ';
            continue;
        }
        if (!form.empty()) forms.push_back(std::move(form));
        form.clear();
    }
    return "{\\cchs204 " + joinItems(forms, ", ", ", ") + "}";
}

std::string renderComponentEquivalent(RequestEvaluator& evaluator, const TJwlSection& entry) {
    std::string value = entry.raw("FG");
    if (!value.empty()) return value;
    const JwlSection first = entry.firstComponent();
    // An entry that is its own first component would evaluate itself, so it answers empty instead.
    if (!first || first.get() == &entry) return {};
    return evaluator.evaluate(*first, "D,c");
}

std::string ownOrPartnerValue(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view key) {
    std::string value = entry.raw(key);
    // A '"' of a non-verb is answered as it stands; the partner's value is taken raw, so a '"' of
    // the partner is not followed further.
    if (value != "\"" || entry.wordClass() != word_class::kVerb) return value;
    const std::optional<JwlSection> partner = evaluator.parts().aspectPartner(entry);
    // No partner, a null one, or the entry itself answers empty.
    return partner && *partner && partner->get() != &entry ? (*partner)->raw(key) : std::string();
}

std::string withEntryLinks(std::string_view value) {
    std::string out;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t open = value.find('{', at);
        // A '{' without a later '}' ends the scan: the rest, brace included, is copied as text, as
        // with "{сад".
        const std::size_t close = open == std::string_view::npos ? open : value.find('}', open + 1);
        if (close == std::string_view::npos) {
            out += value.substr(at);
            break;
        }
        out += value.substr(at, open - at);
        out += viewerLink(value.substr(open + 1, close - open - 1), "d");
        at = close + 1;
    }
    return out;
}

}  // namespace nerq::dictionary
