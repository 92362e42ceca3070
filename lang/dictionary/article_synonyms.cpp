// The synonym field: the entry's own synonyms, else those of its synonym group's head entry.
//
// How SY stores the field (items joined by "+", as every list):
//   "%шустрый"             a substandard synonym;
//   "дом|домик|%домишко"   a synonym with its sub-synonyms (Teilsynonyme) after "|", shown as a
//                          pop-up behind it (the "|" note of a list item, list_postprocess.h);
//   "="                    a lone "=": the items after it, up to the next "=", are a group of
//                          near synonyms (bedeutungsnah in Teilbedeutung).
// Neither "|" nor a lone "=" means anything else in a list value ("~" would: the headword).
#include <algorithm>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_relations.h"
#include "lang/dictionary/article_word_list.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/list_postprocess.h"

namespace nerq::dictionary {
namespace {

constexpr std::string_view kNearGroupMark = "=";

constexpr std::string_view kSubSynonymPopup =
    "{\\se{\\p\\plain\\v{\\ql{\\cf4\\i hat weitere Teilsynonyme:}\\line\\cchs204 %1 }}\\cb9\\cf8 *}";
constexpr std::string_view kNearGroupHeading =
    "\\par\\brdrt\\brdrhair\\brdrcf6\\sb50 bedeutungsnah\\=/ in Teilbedeutung:\\par\\s1\\sa100\\cchs204 ";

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

std::string_view unmarked(std::string_view item) { return item.starts_with('%') ? item.substr(1) : item; }

struct Synonym {
    std::string name;               // "%" marks a substandard one
    std::vector<std::string> subs;  // its sub-synonyms, marked the same way
};

struct SynonymField {
    std::string group;                        // the group head's headword when the field is the group's
    std::vector<std::vector<Synonym>> lists;  // the synonyms, then each group of near synonyms
};

std::vector<std::vector<Synonym>> parseField(std::string_view value) {
    std::vector<std::vector<Synonym>> lists(1);
    for (const std::string& item : splitListItems(value)) {
        if (item == kNearGroupMark) {
            lists.emplace_back();
            continue;
        }
        Synonym synonym;
        synonym.name = std::string(withoutNote(item));
        for (std::string_view rest = noteOf(item); !rest.empty();) {
            const std::size_t mark = rest.find(kNoteMark);
            synonym.subs.emplace_back(rest.substr(0, mark));
            rest = mark == std::string_view::npos ? std::string_view() : rest.substr(mark + 1);
        }
        lists.back().push_back(std::move(synonym));
    }
    return lists;
}

SynonymField synonymField(const TJwlSection& entry) {
    SynonymField field;
    field.lists = parseField(entry.raw("SY"));
    if (field.lists.size() > 1 || !field.lists.front().empty()) return field;
    const std::vector<std::string> group = splitListItems(entry.raw("DD"));
    if (group.empty() || group.front().empty()) return field;
    const JwlSection head = entry.store().resolve(group.front());
    if (!head || head.get() == &entry) return field;
    field.group = head->headword();
    field.lists = parseField(head->raw("SY"));
    field.lists.front().insert(field.lists.front().begin(), Synonym{head->header(), {}});  // later mentions drop out
    return field;
}

// Every name once, the entry itself left out; synonyms go before sub-synonyms of the same name.
void keepDistinct(SynonymField& field, const TJwlSection& entry) {
    // Copies: the lists' strings move while items are erased.
    std::vector<std::string> seen{entry.header()};
    const auto firstTime = [&seen](std::string_view item) {
        const std::string_view name = unmarked(item);
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) return false;
        seen.emplace_back(name);
        return true;
    };
    for (std::vector<Synonym>& list : field.lists)
        std::erase_if(list, [&](const Synonym& s) { return !firstTime(s.name); });
    for (std::vector<Synonym>& list : field.lists)
        for (Synonym& synonym : list) std::erase_if(synonym.subs, [&](const std::string& s) { return !firstTime(s); });
}

std::string substandardNote(bool afterText) {
    return german(std::string(afterText ? "\\par weitere im" : "Es gibt ähnliche im") +
                  " {\\se{\\m\\plain ShowPage(Projekteinstellungen,N)\\v Die Anzeige der Substandartismen ist "
                  "unterdrückt.\\line Einstellungen ändern...}Substandard}");
}

std::string allNames(const SynonymField& field) {
    std::string out;
    for (const std::vector<Synonym>& list : field.lists)
        for (const Synonym& synonym : list) {
            out += (out.empty() ? "" : "\r\n") + synonym.name;
            for (const std::string& sub : synonym.subs) out += "\r\n" + sub;
        }
    return out;
}

// Renders the field's lists, leaving out what the options hide and remembering that it did.
class FieldWriter {
public:
    FieldWriter(RequestEvaluator& evaluator, const TJwlSection& entry, const SynonymOptions& options)
        : evaluator_(evaluator), entry_(entry), options_(options) {}

    // The synonyms shown, each with its sub-synonyms' pop-up; "" when none is.
    std::string list(const std::vector<Synonym>& synonyms) {
        std::vector<std::string> items;
        for (const Synonym& synonym : synonyms)
            if (shows(synonym.name, substandardLeftOut_))
                items.push_back(std::string(unmarked(synonym.name)) + subList(synonym.subs));
        if (items.empty()) return {};
        anyShown_ = true;
        WordListFormat format;
        format.arguments = "d";
        format.noteTemplate = kSubSynonymPopup;
        return renderWordList(evaluator_, entry_, items, format, entry_.header());
    }

    bool anyShown() const { return anyShown_; }
    bool substandardLeftOut() const { return substandardLeftOut_; }
    bool tabooLeftOut() const { return tabooLeftOut_; }

private:
    bool shows(std::string_view item, bool& substandardLeftOut) {
        if (item.starts_with('%') && !options_.substandard) {
            substandardLeftOut = true;
            return false;
        }
        if (options_.tabooThreshold >= 0 && entry_.store().tabooLevel(unmarked(item)) > options_.tabooThreshold) {
            tabooLeftOut_ = true;
            return false;
        }
        return true;
    }

    // "|" and the sub-synonyms as plain names for the pop-up, which itself says when
    // substandard ones are left out; "" without sub-synonyms.
    std::string subList(const std::vector<std::string>& subs) {
        bool substandardLeftOut = false;
        std::vector<std::string> shown;
        for (const std::string& sub : subs)
            if (shows(sub, substandardLeftOut)) shown.emplace_back(unmarked(sub));
        if (shown.empty()) return substandardLeftOut ? std::string(1, kNoteMark) + "im Substandard" : "";
        WordListFormat format;
        format.plain = true;
        if (substandardLeftOut) format.lastSeparator = ", ";
        return kNoteMark + renderWordList(evaluator_, entry_, shown, format, entry_.header()) +
               (substandardLeftOut ? " und Substandartismen" : "");
    }

    RequestEvaluator& evaluator_;
    const TJwlSection& entry_;
    const SynonymOptions& options_;
    bool anyShown_ = false;
    bool substandardLeftOut_ = false;
    bool tabooLeftOut_ = false;
};

}  // namespace

std::string renderSynonyms(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    const SynonymOptions parsed = parseOptions(options);
    SynonymField field = synonymField(entry);
    keepDistinct(field, entry);
    if (parsed.names) return allNames(field);
    const std::vector<Synonym>& synonyms = field.lists.front();
    if (parsed.select > 0)
        return std::size_t(parsed.select) <= synonyms.size()
                   ? std::string(unmarked(synonyms[std::size_t(parsed.select - 1)].name))
                   : "";

    FieldWriter writer(evaluator, entry, parsed);
    std::string lists = writer.list(synonyms);
    for (std::size_t i = 1; i < field.lists.size(); ++i)
        if (const std::string near = writer.list(field.lists[i]); !near.empty())
            lists += std::string(kNearGroupHeading) + near;
    const std::string duplicates = renderDuplicates(evaluator, entry, "T");
    if (!writer.anyShown() && !writer.substandardLeftOut())
        return duplicates;  // no field, but the duplicates still show

    const std::string headword = parsed.headword.empty() ? entry.headword() : parsed.headword;
    std::string text = "Synonymfeld {\\cchs204 " + (field.group.empty() ? "" : field.group + "\\~{\\f5 \xAE} ") +
                       headword + "}:\\par\\sa100\\cchs204 " + lists;
    if (writer.substandardLeftOut()) text += (writer.anyShown() ? "\\cchs0 " : "") + substandardNote(writer.anyShown());
    if (!duplicates.empty()) text += "\\brdrb\\brdrhair\\brdrcf6\\par\\brdrb\\s1\\sb50 " + duplicates;
    if (parsed.popup) return "{\\se{\\p\\plain\\x-4\\y-4{" + text + german("\\par}\\v ähnlich auch...}{\\pict vp_popsy}}");
    if (writer.tabooLeftOut()) text += "\r\n+ Tabu...";
    return text;
}

}  // namespace nerq::dictionary
