// Requests answered by the article's renderers (article_parts.h), and the stored values of all
// other keys.
#include "lang/dictionary/inhabitant_request.h"
#include "lang/dictionary/meaning_resolve.h"
#include "lang/dictionary/request_handlers.h"
#include "lang/dictionary/request_name_expansion.h"

namespace nerq::dictionary {

// Answers a key's stored value. Only keys marked as headword forms are expanded, and option 'B'
// lower-cases the headword's first letter where it is put in.
std::string defaultAnswer(const RequestCall& call) {
    std::string value = call.raw(call.parts.key);
    // splitRequest leaves the number at 0 for raw requests and for unknown keys, and expandsNames
    // answers false for 0, so such values are never expanded.
    if (!expandsNames(call.parts.number)) return value;
    return expandRelativeToHeadword(call.entry, value, call.hasOption('B'));
}

void addRenderedHandlers(HandlerTable& table) {
    table[key("D")] = [](const RequestCall& call) { return renderMeaning(call.evaluator, call.entry, call.options()); };
    table[key("EW")] = [](const RequestCall& call) { return inhabitants(call.entry, call.options()); };
    constexpr std::string_view kRendered[] = {
        "DTA", "RTA", "FG", "FW",  "LA",  "LAT", "NE",  "O",   "RAW", "REK", "SC",
        "SE",  "SGB", "T",  "KMB", "KMD", "KMG", "KMI", "KMQ", "KMR", "KMV",
    };
    for (const std::string_view name : kRendered)
        table[std::size_t(requestNumber(name))] = [](const RequestCall& call) { return call.rendered(); };
}

}  // namespace nerq::dictionary
