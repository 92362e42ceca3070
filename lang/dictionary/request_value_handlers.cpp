// Requests answered from stored values with a little treatment of their own.
#include <array>

#include "common/text/case_map.h"
#include "lang/dictionary/article_records.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/request_handlers.h"
#include "lang/dictionary/request_references.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

constexpr char kDegree = '\xB0';

struct Aktionsart {
    std::string_view code;
    std::string_view name;
};

// Searched linearly by aktionsart. Each code is three upper-case letters, compared with the first
// three characters of the upper-cased value.
constexpr std::array<Aktionsart, 16> kAktionsarten = {{
    {"ATT", "attenuativ"}, {"DEL", "delimitativ"}, {"DIS", "distributiv"}, {"EVO", "evolutiv"},
    {"FIN", "finitiv"}, {"ING", "ingressiv"}, {"INT", "intensiv"}, {"ITE", "iterativ"},
    {"KOM", "kompletiv"}, {"KUM", "kumulativ"}, {"PER", "perdurativ"}, {"RES", "expressiv-resultativ"},
    {"TER", "terminativ"}, {"TOT", "total"}, {"SAT", "saturativ"}, {"SEM", "semelfaktiv"},
}};

std::string aktionsart(const RequestCall& call) {
    std::string value = call.raw("AA");
    if (call.hasOption('B')) {
        // With option 'B', a known code answers its German name. An unknown value answers its own
        // upper-cased first three characters, which may be fewer than three or none.
        std::string code = text::westUpper(value).substr(0, 3);
        for (const Aktionsart& a : kAktionsarten)
            if (a.code == code) return std::string(a.name);
        return code;
    }
    const std::size_t bracket = value.find('[');
    // Inserts ":" before the first "[" unless a ":" or "&" already stands before it; a "[" at the
    // very start always gets one. Example: "INT[x]" becomes "INT:[x]". Any &KEY references are
    // replaced afterwards.
    if (bracket != std::string::npos && (bracket == 0 || (value[bracket - 1] != ':' && value[bracket - 1] != '&')))
        value.insert(bracket, 1, ':');
    return replaceKeyReferences(call.entry, value);
}

// The value of a verb's key; '"' means: the aspect partner's value of the same key.
std::string partnerValue(const RequestCall& call) {
    std::string value = call.raw(call.parts.key);
    // Only a value of exactly '"' on a verb is redirected; all other values are answered as
    // stored.
    if (value != "\"" || call.entry.wordClass() != word_class::kVerb) return value;
    const std::optional<JwlSection> partner = call.evaluator.parts().aspectPartner(call.entry);
    // The optional is empty while the partner is not yet known, which answers notBuiltYet. An
    // optional holding a null entry means there is no partner and answers empty.
    if (!partner) return notBuiltYet("Aspektpartner");
    return *partner ? (*partner)->raw(call.parts.key) : std::string();
}

// "-" in the options asks only whether there is a text: "..." when there is one.
std::string partnerText(const RequestCall& call) {
    const std::string value = partnerValue(call);
    return call.hasOption('-') && !value.empty() ? "..." : value;
}

std::string russianText(const RequestCall& call) {
    const std::string value = partnerValue(call);
    if (call.hasOption('-') && !value.empty()) return "...";
    // Only values containing "{" are sent to the renderer; all others are answered as stored.
    return value.find('{') == std::string::npos ? value : call.rendered();
}

// The spoken form: stored, else for letter abbreviations their long form, else the headword;
// "?..." asks the pronunciation samples about it.
std::string spoken(const RequestCall& call) {
    std::string value = call.raw("AUD");
    if (value.empty()) {
        const std::string type = call.raw("ABK");
        // An ABK starting with 'A' takes the first item of KTX. One starting with 'B' leaves the
        // answer empty. Any other ABK, including an empty one, falls back to the headword.
        if (type.starts_with('A')) {
            const std::string longForm = call.raw("KTX");
            value = longForm.substr(0, longForm.find('+'));
        } else if (!type.starts_with('B')) {
            value = call.entry.headword();
        }
    }
    // The found value and the whole option string are both handed to the store's sampleText.
    if (call.options().starts_with('?')) return call.entry.store().sampleText(value, call.options());
    return value;
}

std::string changed(const RequestCall& call) {
    // Answers "+" only when the entry has CHG and is not a placeholder.
    return call.entry.has("CHG") && !call.entry.isPlaceholder() ? "+" : "";
}

std::string referenceMark(const RequestCall& call) {
    std::string value = call.raw("TM");
    if (value.empty() && call.entry.wordClass() == 44) value = "!\xB0\\c61 ";
    if (call.hasOption('Y')) {
        // Skips one leading "!", then answers "1" only if kDegree comes next. Example: "!\xB0x"
        // gives "1", while "!x" gives empty.
        const std::string_view mark = std::string_view(value).substr(value.starts_with('!') ? 1 : 0);
        return mark.starts_with(kDegree) ? "1" : "";
    }
    if (call.hasOption('F')) {
        // A leading "!" is removed first and kDegree after it, so a value starting with kDegree
        // followed by "!" keeps its "!".
        if (value.starts_with('!')) value.erase(0, 1);
        if (value.starts_with(kDegree)) value.erase(0, 1);
    }
    return value;
}

// YYMDD, the month "1"-"9", "A"-"C"; with "F" as day.month.20year.
std::string date(const RequestCall& call) {
    std::string value = call.raw("U");
    if (value.empty()) value = "07101";
    if (!call.hasOption('F')) return value;
    // A value that formattedDate cannot read is given back unchanged.
    return formattedDate(value).value_or(value);
}

// A leading digit is the category: "d" answers it, "L" the text up to its first ".".
std::string etymology(const RequestCall& call) {
    std::string value = call.raw("Y");
    if (value.empty())
        if (const JwlSection variant = call.entry.baseVariantEntry()) value = variant->raw("Y");
    std::string category;
    // Only a single leading digit is split off. Example: "3abc." gives category "3" and text
    // "abc.".
    if (!value.empty() && value.front() >= '0' && value.front() <= '9') {
        category = value.substr(0, 1);
        value.erase(0, 1);
    }
    if (call.hasOption('d')) return category;
    if (call.hasOption('L')) {
        const std::size_t dot = value.find('.');
        // Option 'L' answers the text up to and including its first ".", or empty when there is
        // none.
        return dot == std::string::npos ? std::string() : value.substr(0, dot + 1);
    }
    if (value.starts_with('.')) value.erase(0, 1);
    return value;
}

std::string transcription(const RequestCall& call) {
    // A PT of exactly kDegree answers empty without asking the renderer.
    return call.raw("PT") == std::string(1, kDegree) ? std::string() : call.rendered();
}

// Adverbs without synonyms of their own show those of the adjective they come from.
std::string synonyms(const RequestCall& call) {
    std::string answer = call.rendered();
    const int wordClass = call.entry.wordClass();
    // Falls back only when the rendered answer is empty and the word class is 13 or 14.
    if (!answer.empty() || (wordClass != 13 && wordClass != 14)) return answer;
    const std::vector<std::string> bases = splitListItems(call.raw("AB1"));
    const std::string first = bases.empty() ? std::string() : bases.front();
    // No fallback is made when the first AB1 item is empty, "\xB0" or "-".
    if (first.empty() || first == "\xB0" || first == "-") return answer;
    const JwlSection adjective = call.entry.store().findOrCreate(first);
    if (adjective->classGroup() != class_group::kAdjectiveLike) return answer;
    // Asks the adjective for SY with the own headword in brackets, placed before the request's
    // options. Example: headword "быстро" with options "X" asks "SY,[быстро]X".
    return call.ask(*adjective, "SY,[" + call.entry.headword() + "]" + std::string(call.options()));
}

}  // namespace

void addValueHandlers(HandlerTable& table) {
    table[key("AA")] = aktionsart;
    table[key("AUD")] = spoken;
    table[key("CHG")] = changed;
    for (const int n : {key("DDF"), key("DKT")}) table[std::size_t(n)] = partnerText;
    for (const int n : {key("DDQ"), key("DKQ"), key("RDQ"), key("RKQ"), key("KE")}) table[std::size_t(n)] = partnerValue;
    for (const int n : {key("RDF"), key("RKT")}) table[std::size_t(n)] = russianText;
    // N always answers empty.
    table[key("N")] = [](const RequestCall&) { return std::string(); };
    table[key("PLZ")] = [](const RequestCall& call) { return call.raw("PLZ"); };
    table[key("TM")] = referenceMark;
    table[key("U")] = date;
    table[key("Y")] = etymology;
    table[key("PT")] = transcription;
    table[key("SY")] = synonyms;
}

}  // namespace nerq::dictionary
