#include "tools/lingtor/request_calls.h"

#include <array>
#include <cstdio>

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/nerq_error.h"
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

std::string pieceToUtf8(std::string_view piece, bool cyrillic) {
    return cyrillic ? text::markedToUtf8(piece) : text::toUtf8(piece, CodePage::Western1252);
}

}  // namespace

std::string answerToUtf8(const std::string& answer, const std::string& request) {
    static constexpr std::string_view kCyrillic = "\\cchs204", kWestern = "\\cchs0";
    const dictionary::RequestParts parts = dictionary::splitRequest(request);
    bool cyrillic = !germanAnswer(parts.raw ? dictionary::requestNumber(parts.key) : parts.number);
    std::string out;
    std::size_t begin = 0;
    for (std::size_t at = answer.find("\\cchs"); at != std::string::npos; at = answer.find("\\cchs", at + 1)) {
        const std::string_view rest = std::string_view(answer).substr(at);
        const bool toCyrillic = rest.starts_with(kCyrillic);
        const bool toWestern = rest.starts_with(kWestern) && !(rest.size() > kWestern.size() &&
                                                               rest[kWestern.size()] >= '0' && rest[kWestern.size()] <= '9');
        if (!toCyrillic && !toWestern) continue;
        out += pieceToUtf8(std::string_view(answer).substr(begin, at - begin), cyrillic);
        cyrillic = toCyrillic;
        begin = at;
    }
    return out + pieceToUtf8(std::string_view(answer).substr(begin), cyrillic);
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
