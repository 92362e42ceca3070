// Requests answered from the verb and declension data: aspect texts, prefix, model verb, form
// sets, negated imperative; number restriction, animacy, declinability, declension code and
// plural stem of nouns and adjectives.
#include "common/text/case_map.h"
#include "lang/dictionary/declension_data.h"
#include "lang/dictionary/declension_code.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/noun_properties.h"
#include "lang/dictionary/request_handlers.h"
#include "lang/dictionary/verb_data.h"

namespace nerq::dictionary {
namespace {

std::string flag(bool set) { return set ? "1" : ""; }

std::string cyrillic(std::string_view style, std::string_view headword) {
    return "{\\cchs204" + std::string(style) + " " + std::string(headword) + "}";
}

// The German equivalent (D, without the language switch) without a leading "+", which marks a
// meaning the partner lacks.
std::string equivalent(const RequestCall& call, const TJwlSection& verb) {
    std::string d = call.ask(verb, "D,c");
    if (d.starts_with('+')) d.erase(0, 1);
    return d;
}

// "2": the aspect pair, the perfective verb first; the options after the "2" are the links'
// arguments, without them the forms are written in the styles of the pair. "2=": a partner of
// another German equivalent is left out.
std::string aspectPair(const RequestCall& call, const TVerbSpec& grammar, std::string_view options) {
    const TJwlSection& verb = call.entry;
    const bool sameMeaningOnly = options.starts_with('=');
    const std::string_view arguments = sameMeaningOnly ? options.substr(1) : options;
    JwlSection partner = grammar.partner();
    if (partner && sameMeaningOnly && equivalent(call, *partner) != equivalent(call, verb)) partner = nullptr;
    const TJwlSection* perfective = &verb;
    const TJwlSection* imperfective = nullptr;
    if (grammar.aspectKind() == aspect_kind::kPerfective) imperfective = partner.get();
    if (grammar.aspectKind() == aspect_kind::kImperfective) {
        perfective = partner.get();
        imperfective = &verb;
    }
    const auto form = [&](const TJwlSection& entry, std::string_view style) {
        return arguments.empty() ? cyrillic("\\cs" + std::string(style), entry.headword())
                                 : viewerLink(entry.header(), arguments);
    };
    if (!perfective || !imperfective)
        return form(perfective ? *perfective : verb, grammar.aspectKind() == aspect_kind::kTwoAspect ? "114" : "112");
    return form(*perfective, "112") + "{\\i0\\=/} " + form(*imperfective, "116");
}

// "T": the aspect as a sentence, with the partner as link (arguments "df" unless given).
std::string aspectSentence(const RequestCall& call, const TVerbSpec& grammar, std::string_view arguments) {
    const TJwlSection& verb = call.entry;
    const int kind = grammar.aspectKind();
    if (verb.isPlaceholder())
        return "ist dem Programm nicht bekannt. Zum Formenbestand des hier als {\\i " + std::string(aspectName(kind)) +
               " angenommenen} Verbs k\xF6nnen keine gesicherten Aussagen getroffen werden. Alle Angaben gehen von "
               "den genannten Vermutungen aus, geschehen aber {\\b unter Vorbehalt}:";
    const JwlSection partner = grammar.partner();
    const bool paired = kind == aspect_kind::kPerfective || kind == aspect_kind::kImperfective;
    if (!paired || !partner) return "ist " + std::string(aspectName(kind)) + ".";
    std::string remark;
    if (verb.raw("D").starts_with('+'))
        remark = " (jedoch nicht als \"{\\i " + equivalent(call, verb) + "}\")";
    else if (partner->raw("D").starts_with('+'))
        remark = " (auch als \"{\\cs127 " + equivalent(call, *partner) + "}\")";
    else
        remark = " {\\&TB(JWL,ASPD,DIF)}";
    const std::string link = viewerLink(partner->header(), "," + std::string(arguments.empty() ? "df" : arguments));
    return "ist " + std::string(aspectName(kind)) + (kind == aspect_kind::kPerfective ? ", im" : ", ") +
           "perfektiver Partner" + remark + " ist " + link + ".";
}

std::string aspectTexts(const RequestCall& call) {
    const TJwlSection& entry = call.entry;
    const std::string_view options = call.options();
    const TVerbSpec* grammar = entry.verbSpec();
    if (!grammar) {
        if (options.empty()) return cyrillic("", entry.headword());
        return options == "B" || options == "C" || options == "t" ? std::string() : viewerLink(entry.header(), options);
    }
    const int kind = grammar->aspectKind();
    if (options.starts_with('T')) return aspectSentence(call, *grammar, options.substr(1));
    if (options.starts_with('2')) return aspectPair(call, *grammar, options.substr(1));
    if (options == "B") return std::string(1, aspectLetter(kind));
    if (options == "C") return std::string(aspectName(kind));
    if (options == "t") return (entry.isPlaceholder() ? "vermutlich " : "") + std::string(aspectName(kind));
    if (kind != aspect_kind::kPerfective && kind != aspect_kind::kImperfective) return {};
    const JwlSection partner = grammar->partner();
    return partner ? viewerLink(partner->header(), options) : "???";
}

std::string prefixQuery(const RequestCall& call) {
    const TVerbSpec* grammar = call.entry.verbSpec();
    if (!grammar) return {};
    return call.options().empty() ? call.raw("PX") : grammar->prefixQuery(call.options());
}

std::string headwordPrefix(const RequestCall& call) {
    const TVerbSpec* grammar = call.entry.verbSpec();
    return grammar ? grammar->prefix() : call.raw("PRF");
}

std::string modelVerb(const RequestCall& call) {
    const TVerbSpec* grammar = call.entry.verbSpec();
    return grammar ? grammar->modelVerb() : std::string();
}

std::string negatedImperative(const RequestCall& call) {
    const TVerbSpec* grammar = call.entry.verbSpec();
    return flag(grammar && grammar->noNegatedImperative());
}

// HF with a form: "H" when the entry uses it often.
std::string frequentForm(const RequestCall& call) {
    if (call.options().empty()) return call.raw("HF");
    const TVerbSpec* grammar = call.entry.verbSpec();
    const FormSet set = grammar ? grammar->frequentForms() : parseFormSet(call.raw("HF"));
    return formsInSet(set, call.options()) == 'A' ? "H" : "";
}

// NOF with forms: "A" when none of them is formed, "S" when some are not.
std::string formsNotFormed(const RequestCall& call) {
    if (call.options().empty()) return call.raw("NOF");
    const TVerbSpec* grammar = call.entry.verbSpec();
    const FormSet set = grammar ? grammar->notFormedForms() : parseFormSet(call.raw("NOF"));
    const char answer = formsInSet(set, call.options());
    return answer ? std::string(1, answer) : std::string();
}

// The restriction in lower case, except when the options ask "??" for it as it is.
std::string number(const RequestCall& call) {
    const std::string_view options = call.options();
    std::string answer = options.starts_with('?') ? numberRestrictionQuery(call.entry, options)
                                                  : numberRestriction(call.entry);
    if (options != "??" && !answer.empty()) answer.front() = text::westLower(answer.front());
    return answer;
}

// The declension table of a stem in soft н before ий (синий) is marked.
std::string declensionTable(const RequestCall& call) {
    if (std::string stored = call.raw("BI"); !stored.empty()) return stored;
    const TDeclSpec* grammar = call.entry.declSpec();
    return flag(grammar && grammar->softStemNij());
}

}  // namespace

void addGrammarHandlers(HandlerTable& table) {
    table[key("ASP")] = aspectTexts;
    table[key("PX")] = prefixQuery;
    table[key("PRF")] = headwordPrefix;
    table[key("BSP")] = modelVerb;
    table[key("INO")] = negatedImperative;
    table[key("HF")] = frequentForm;
    table[key("NOF")] = formsNotFormed;
    table[key("Q")] = number;
    table[key("H")] = [](const RequestCall& call) { return flag(animate(call.entry)); };
    table[key("I")] = [](const RequestCall& call) { return flag(indeclinable(call.entry, call.hasOption('S'))); };
    table[key("K")] = [](const RequestCall& call) { return declensionCode(call.entry); };
    table[key("PSS")] = [](const RequestCall& call) { return pluralStem(call.entry); };
    table[key("BI")] = declensionTable;
}

}  // namespace nerq::dictionary
