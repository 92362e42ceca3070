// Requests answered by the article's renderers (article_parts.h), and the stored values of all
// other keys.
#include "common/text/case_map.h"
#include "lang/dictionary/request_handlers.h"
#include "lang/dictionary/request_name_expansion.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {

std::string defaultAnswer(const RequestCall& call) {
    std::string value = call.raw(call.parts.key);
    if (!expandsNames(call.parts.number)) return value;
    return expandRelativeToHeadword(call.entry, value, call.hasOption('B'));
}

namespace {

// The verb data's prefix query; other entries have no prefix.
std::string prefix(const RequestCall& call) {
    return call.entry.wordClass() == word_class::kVerb ? call.rendered() : std::string();
}

// The number restriction in lower case, except when the options ask "??".
std::string numberRestriction(const RequestCall& call) {
    std::string answer = call.rendered();
    if (call.options() != "??" && !answer.empty()) answer.front() = text::westLower(answer.front());
    return answer;
}

}  // namespace

void addRenderedHandlers(HandlerTable& table) {
    table[key("PX")] = prefix;
    table[key("Q")] = numberRestriction;
    constexpr std::string_view kRendered[] = {
        "ASP", "BI", "BSP", "D", "DTA", "RTA", "EW", "FG", "FW", "H", "I", "INO", "K", "KU1", "KU2", "KU3",
        "KU4", "KU5", "KU6", "LA", "LAT", "NE", "O", "PRF", "PSS", "RAW", "REK", "SC", "SE", "SGB",
        "T", "KMB", "KMD", "KMG", "KMI", "KMQ", "KMR", "KMV",
    };
    for (const std::string_view name : kRendered)
        table[std::size_t(requestNumber(name))] = [](const RequestCall& call) { return call.rendered(); };
}

}  // namespace nerq::dictionary
