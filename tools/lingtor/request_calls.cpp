#include "tools/lingtor/request_calls.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/nerq_error.h"
#include "common/text/rich_code_pages.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/key_table.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/request_syntax.h"

namespace nerq::lingtor {
namespace {

using text::CodePage;

// Keys whose answers are German text (labels, equivalents, notes); all others answer Russian.
bool germanAnswer(int number) {
    using dictionary::key;
    static const std::array<bool, dictionary::kKeyCount> german = [] {
        std::array<bool, dictionary::kKeyCount> table{};
        for (const int n : {key("A"), key("AA"), key("ASP"), key("D"), key("DDF"), key("DDQ"), key("DKQ"), key("DKT"),
                            key("DTA"), key("FG"), key("FW"), key("G"), key("HE"), key("LA"), key("LAT"), key("NE"),
                            key("REK"), key("SE"), key("SGB"), key("SY"), key("T"), key("U"), key("UR"), key("W"),
                            key("WEX"), key("Y")})
            table[std::size_t(n)] = true;
        return table;
    }();
    return number > 0 && german[std::size_t(number)];
}

// The synonym field is German text around Russian links; its stored value and its names ("G",
// a leading digit, after an optional "[HEADWORD]") are Russian.
bool synonymNames(const dictionary::RequestParts& parts) {
    if (dictionary::requestNumber(parts.key) != dictionary::key("SY")) return false;
    std::string_view options = parts.options;
    if (options.starts_with('[')) options.remove_prefix(std::min(options.find(']') + 1, options.size()));
    return parts.raw || options.find('G') != std::string_view::npos ||
           (!options.empty() && options[0] >= '1' && options[0] <= '9');
}

}  // namespace

// The entry a typed name means: the one of exactly that name, else the only one equal to it
// when stress, case and ё are not counted (key becomes its name); a typed qualifier ("замок (2)")
// chooses among homonyms. Several such entries are listed and not asked (false); for none the
// request goes to an empty placeholder, as the engine does for every missing name, and this is said.
bool entryOf(dictionary::TJwlSections& entries, std::string& key, const std::string& typed) {
    if (entries.find(key)) return true;
    const int found = entries.lookup(key, dictionary::lookup_flag::kSameQualifier);
    if (found == 1) return true;
    if (found == -1) {
        env::messageBox(text::de("„") + typed + text::de("“ steht nicht im Wörterbuch."));
        return true;
    }
    std::string names;
    for (const std::string& candidate : entries.resultNames())
        names += (names.empty() ? "" : ", ") + text::markedToUtf8(candidate);
    env::messageBox(text::de("„") + typed + text::de("“ ist mehrdeutig: ") + names);
    return false;
}

std::string answerToUtf8(const std::string& answer, const std::string& request) {
    const dictionary::RequestParts parts = dictionary::splitRequest(request);
    const bool german =
        germanAnswer(parts.raw ? dictionary::requestNumber(parts.key) : parts.number) && !synonymNames(parts);
    return text::richToUtf8(answer, german ? CodePage::Western1252 : CodePage::Cyrillic1251);
}

std::string requestAnswer(const DictionaryFiles& files, const std::string& name, const std::string& request,
                          bool diagnostics) {
    try {
        dictionary::TJwlSections& entries = courseEntries(files);
        entries.setDiagnostics(diagnostics);
        entries.clearMessageText();
        std::string key = text::markedFromUtf8(name);
        if (!entryOf(entries, key, name)) return {};
        const std::string request8 = text::fromUtf8(request, CodePage::Cyrillic1251);
        const std::string answer = dictionary::evaluate(entries, key, request8);
        if (diagnostics && !entries.messageText().empty())
            std::fprintf(stderr, "lingtor: Hinweis: %s\n",
                         text::markedToUtf8(entries.messageText()).c_str());
        return answerToUtf8(answer, request8);
    } catch (const NerqError& error) {
        env::messageBox(error.what());
        return {};
    }
}

}  // namespace nerq::lingtor
