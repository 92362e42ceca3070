// Requests answered with the name of an entry: the base, the components, the reference, ...
#include <algorithm>

#include "common/text/form_abbreviation.h"
#include "lang/dictionary/component_accents.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/request_handlers.h"

namespace nerq::dictionary {
namespace {

std::string nameOrEmpty(const JwlSection& entry, std::string_view options) {
    return entry ? applyLinkOptions(entry->header(), options) : std::string();
}

std::string without(std::string_view options, std::string_view letters) {
    std::string kept;
    for (const char c : options)
        if (letters.find(c) == std::string_view::npos) kept += c;
    return kept;
}

// The two components besides the base component, by the base relation.
int otherComponent(int relation, int which) {
    switch (relation) {
    case 1: return which == 1 ? 2 : 3;
    case 2: return which == 1 ? 1 : 3;
    default: return which == 1 ? 1 : 2;
    }
}

// "A": the base component's name accented as the word stands in the headword (the corrections
// made when it was derived, undone).
std::string accentedAsInHeadword(const TJwlSection& entry, const std::string& baseName) {
    const int n = entry.baseComponent();
    if (n == 0) return baseName;
    return applyAccentCorrections(baseName, entry.componentName(n), entry.componentAccentMarks(n));
}

std::string base(const RequestCall& call) {
    const std::string_view options = call.options();
    const int relation = call.entry.baseRelation();
    if (options.starts_with('1') || options.starts_with('2')) {
        if (relation == base_relation::kNone) return {};
        const int component = otherComponent(relation, options.front() - '0');
        return call.ask(call.entry, "K" + std::to_string(component) + "," + std::string(options.substr(1)));
    }
    const JwlSection baseEntry = call.entry.baseEntry();
    std::string name = baseEntry ? baseEntry->header() : call.entry.header();
    if (call.hasOption('A')) name = accentedAsInHeadword(call.entry, name);
    name = applyLinkOptions(name, without(options, "AN"));
    if (call.hasOption('N')) name.insert(0, std::to_string(relation));
    return name;
}

std::string firstComponent(const RequestCall& call) {
    if (call.options().starts_with("L?")) return "\\true ";
    const JwlSection first = call.entry.firstComponent();
    return applyLinkOptions(first ? first->header() : call.entry.header(), call.options());
}

template <int N>
std::string component(const RequestCall& call) {
    return nameOrEmpty(call.entry.component(N), call.options());
}

// "+" for each vowel of component N whose accent the headword writes otherwise.
template <int N>
std::string componentAccents(const RequestCall& call) {
    return accentBitText(call.entry.componentAccentMarks(N));
}

std::string reference(const RequestCall& call) {
    const std::string options = without(call.options(), "*");
    if (const JwlSection target = call.entry.referenceEntry()) return applyLinkOptions(target->header(), options);
    return call.hasOption('*') ? applyLinkOptions(call.entry.header(), options) : std::string();
}

std::string baseVariant(const RequestCall& call) {
    const JwlSection variant = call.entry.baseVariantEntry();
    return variant ? variant->header() : std::string();
}

// A headword written relative to the own one, if the dictionary has it.
std::string relatedWord(const RequestCall& call) {
    const std::string name = text::expandForm(call.entry.headword(), call.raw("UW")).value_or(std::string());
    if (name.empty()) return {};
    const JwlSection found = call.entry.store().resolve(name);
    return found && !found->isPlaceholder() ? applyLinkOptions(found->header(), call.options()) : std::string();
}

// The target of a reference entry: its marks "!" and "\xB0" stay in front of the expanded name;
// "v" shows it as a pop-up behind an arrow.
std::string referenceTarget(const RequestCall& call) {
    const std::string value = call.raw("TO");
    const std::size_t marks = std::min(value.find_first_not_of("!\xB0"), value.size());
    const std::string target = value.substr(0, marks) +
                               text::expandForm(call.entry.headword(), value.substr(marks)).value_or(std::string());
    if (!call.hasOption('v') || target.empty()) return target;
    return "{\\se{\\p\\plain\\v\\cchs204 " + target + "}\\u8594}";
}

std::string hyphenation(const RequestCall& call) {
    return text::expandForm(call.entry.headword(), call.raw("HYN")).value_or(std::string());
}

}  // namespace

void addNameHandlers(HandlerTable& table) {
    table[key("B")] = base;
    table[key("K1")] = firstComponent;
    table[key("K2")] = component<2>;
    table[key("K3")] = component<3>;
    table[key("K4")] = component<4>;
    table[key("K5")] = component<5>;
    table[key("K6")] = component<6>;
    table[key("KU1")] = componentAccents<1>;
    table[key("KU2")] = componentAccents<2>;
    table[key("KU3")] = componentAccents<3>;
    table[key("KU4")] = componentAccents<4>;
    table[key("KU5")] = componentAccents<5>;
    table[key("KU6")] = componentAccents<6>;
    table[key("R")] = reference;
    table[key("BV")] = baseVariant;
    table[key("UW")] = relatedWord;
    table[key("HYN")] = hyphenation;
    table[key("TO")] = referenceTarget;
    table[key("LNM")] = [](const RequestCall& call) { return call.entry.header(); };
    table[key("SEP")] = [](const RequestCall& call) { return call.raw("~"); };
}

}  // namespace nerq::dictionary
