// The synonym field: the entry's own synonyms, else those of its synonym group's head entry.
#include <algorithm>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_relations.h"
#include "lang/dictionary/article_word_list.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/list_postprocess.h"

namespace nerq::dictionary {
namespace {

struct SynonymOptions {
    std::string headword;      // shown instead of the entry's, from "[...]"
    int select = 0;            // n-th synonym only
    bool names = false;        // "G"
    bool substandard = false;  // "P": shown
    bool popup = false;        // "p"
    int tabooThreshold = -1;
};

SynonymOptions parseOptions(std::string_view options) {
    SynonymOptions parsed;
    if (options.starts_with('[')) {
        const std::size_t close = options.find(']');
        if (close != std::string_view::npos) {
            parsed.headword = std::string(options.substr(1, close - 1));
            options.remove_prefix(close + 1);
        }
    }
    if (!options.empty() && options[0] >= '1' && options[0] <= '9') parsed.select = options[0] - '0';
    parsed.names = hasOption(options, 'G');
    parsed.substandard = hasOption(options, 'P');
    parsed.popup = hasOption(options, 'p');
    const std::size_t t = options.find('t');
    if (t != std::string_view::npos && t + 1 < options.size() && options[t + 1] >= '0' && options[t + 1] <= '3')
        parsed.tabooThreshold = options[t + 1] - '0';
    return parsed;
}

struct SynonymField {
    std::string group;               // the group head's headword when the list is the group's
    std::vector<std::string> items;  // "%" marks substandard ones
};

SynonymField synonymField(const TJwlSection& entry) {
    SynonymField field;
    field.items = splitListItems(entry.raw("SY"));
    if (!field.items.empty()) return field;
    const std::vector<std::string> group = splitListItems(entry.raw("DD"));
    if (group.empty() || group.front().empty()) return field;
    const JwlSection head = entry.store().resolve(group.front());
    if (!head || head.get() == &entry) return field;
    field.group = head->headword();
    field.items = splitListItems(head->raw("SY"));
    field.items.insert(field.items.begin(), head->header());  // the head first; later mentions drop out
    return field;
}

std::string_view unmarked(std::string_view item) { return item.starts_with('%') ? item.substr(1) : item; }

// Every name once, the entry itself left out.
std::vector<std::string> distinctOthers(const std::vector<std::string>& items, const TJwlSection& entry) {
    std::vector<std::string> out;
    for (const std::string& item : items) {
        const std::string_view name = unmarked(item);
        if (name.empty() || name == entry.header()) continue;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const std::string& o) { return unmarked(o) == name; });
        if (!seen) out.push_back(item);
    }
    return out;
}

std::string substandardNote(bool afterText) {
    return german(std::string(afterText ? "\\par weitere im" : "Es gibt ähnliche im") +
                  " {\\se{\\m\\plain ShowPage(Projekteinstellungen,N)\\v Die Anzeige der Substandartismen ist "
                  "unterdrückt.\\line Einstellungen ändern...}Substandard}");
}

}  // namespace

std::string renderSynonyms(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    const SynonymOptions parsed = parseOptions(options);
    const SynonymField field = synonymField(entry);
    const std::vector<std::string> items = distinctOthers(field.items, entry);
    if (parsed.names) {
        std::string out;
        for (const std::string& item : items) out += (out.empty() ? "" : "\r\n") + item;
        return out;
    }
    if (parsed.select > 0)
        return std::size_t(parsed.select) <= items.size() ? std::string(unmarked(items[std::size_t(parsed.select - 1)])) : "";

    std::vector<std::string> shown;
    bool substandardLeftOut = false;
    bool tabooLeftOut = false;
    for (const std::string& item : items) {
        if (item.starts_with('%') && !parsed.substandard) {
            substandardLeftOut = true;
        } else if (parsed.tabooThreshold >= 0 && entry.store().tabooLevel(unmarked(item)) > parsed.tabooThreshold) {
            tabooLeftOut = true;
        } else {
            shown.emplace_back(unmarked(item));
        }
    }
    const std::string duplicates = renderDuplicates(evaluator, entry, "T");
    if (shown.empty() && !substandardLeftOut) return duplicates;  // no field, but the duplicates still show

    const std::string headword = parsed.headword.empty() ? entry.headword() : parsed.headword;
    std::string text = "Synonymfeld {\\cchs204 " + (field.group.empty() ? "" : field.group + "\\~{\\f5 \xAE} ") + headword +
                       "}:\\par\\sa100\\cchs204 ";
    WordListFormat format;
    format.arguments = "d";
    text += renderWordList(evaluator, entry, shown, format, entry.header());
    if (substandardLeftOut) text += (shown.empty() ? "" : "\\cchs0 ") + substandardNote(!shown.empty());
    if (!duplicates.empty()) text += "\\brdrb\\brdrhair\\brdrcf6\\par\\brdrb\\s1\\sb50 " + duplicates;
    if (parsed.popup) return "{\\se{\\p\\plain\\x-4\\y-4{" + text + german("\\par}\\v ähnlich auch...}{\\pict vp_popsy}}");
    if (tabooLeftOut) text += "\r\n+ Tabu...";
    return text;
}

}  // namespace nerq::dictionary
