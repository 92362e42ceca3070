// Requests whose values are lists of headwords joined by "+" (list_postprocess.h).
#include "common/text/words.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/request_handlers.h"

namespace nerq::dictionary {
namespace {

ListContext contextOf(const RequestCall& call, const std::string& headword) {
    ListContext context;
    context.headword = headword;
    context.currentName = call.entry.header();
    // The lambda captures call by reference, so the returned context can only be used while that
    // call is alive. It hands each list it is given to the evaluator's parts, together with this
    // entry.
    context.wordList = [&call](const std::vector<std::string>& items, std::string_view format,
                               std::string_view current) {
        return call.evaluator.parts().wordList(call.evaluator, call.entry, items, format, current);
    };
    return context;
}

// Post-processes a "+" list with the request's option string and a context built for the entry's
// own headword.
std::string listAnswer(const RequestCall& call, std::string_view value) {
    const std::string headword = call.entry.headword();
    return postprocessList(value, call.options(), contextOf(call, headword));
}

// Used for keys whose stored list needs no treatment of its own: it takes the value stored under
// the requested key itself.
std::string storedList(const RequestCall& call) { return listAnswer(call, call.raw(call.parts.key)); }

// Derivation base n: '"' stands for the own headword, a leading "<" lower-cases the base.
std::string derivationBase(const TJwlSection& entry, int n) {
    std::string value = entry.raw("AB" + std::to_string(n));
    std::string out;
    for (const std::string& item : splitListItems(value)) {
        const std::string_view name = withoutNote(item);
        // A lone '"' item is replaced by the own headword. Whatever follows the name in the item
        // is the note, and it is appended after the rewritten base. Example: items '"' and "X"
        // with headword "W" give "W+X".
        std::string base = name == "\"" ? entry.headword() : std::string(name);
        if (base.starts_with('<')) {
            base.erase(0, 1);
            text::lowerFirstLetter(base);
        }
        out += (out.empty() ? "" : "+") + base + item.substr(name.size());  // the note kept
    }
    return out;
}

bool hasDerivationBase(const TJwlSection& entry) {
    // Checks all six keys AB1 to AB6, whatever N was requested. A value counts only if it is
    // non-empty and not exactly the single byte "\xB0".
    for (int n = 1; n <= 6; ++n) {
        const std::string value = entry.raw("AB" + std::to_string(n));
        if (!value.empty() && value != "\xB0") return true;
    }
    return false;
}

template <int N>
std::string derivationBases(const RequestCall& call) {
    // "L?" only asks whether any base exists. It is tested before the plain 'L' option, because
    // "L?" also contains an 'L'.
    if (call.options().starts_with("L?")) return hasDerivationBase(call.entry) ? "\\true " : "";
    if (call.hasOption('L')) return call.rendered();
    return listAnswer(call, derivationBase(call.entry, N));
}

std::string synonymGroup(const RequestCall& call) {
    const std::string value = call.raw("DD");
    const std::string headword = call.entry.headword();
    ListContext context = contextOf(call, headword);
    // The group head is the text before the first "+", or the whole value when there is no "+". An
    // empty value gives an empty head, which adds no lookup.
    const std::string head = value.substr(0, value.find('+'));
    if (!head.empty() && head != call.entry.header()) {
        // The lookup sits in a lambda, so findOrCreate runs only when groupHeadList is called. It
        // is attached only when the group head is another entry than this one.
        context.groupHeadList = [&call, head] {
            return call.entry.store().findOrCreate(head)->raw("DD");
        };
    }
    return postprocessList(value, call.options(), context);
}

std::string duplicates(const RequestCall& call) {
    return call.options().starts_with('T') ? call.rendered() : storedList(call);
}

std::string longForm(const RequestCall& call) {
    const std::string value = call.raw("KTX");
    // A value of exactly "\xB0" answers empty. Any other value, including an empty one, goes
    // through the list treatment.
    return value == "\xB0" ? std::string() : listAnswer(call, value);
}

}  // namespace

void addListHandlers(HandlerTable& table) {
    table[key("AB1")] = derivationBases<1>;
    table[key("AB2")] = derivationBases<2>;
    table[key("AB3")] = derivationBases<3>;
    table[key("AB4")] = derivationBases<4>;
    table[key("AB5")] = derivationBases<5>;
    table[key("AB6")] = derivationBases<6>;
    table[key("DD")] = synonymGroup;
    table[key("DUB")] = duplicates;
    table[key("KTX")] = longForm;
    // key() yields an int here, so each number is cast to size_t before it indexes the table.
    for (const int n : {key("DUI"), key("DUP"), key("L"), key("ZB"), key("FGG"), key("UR"), key("KX")})
        table[std::size_t(n)] = storedList;
}

}  // namespace nerq::dictionary
