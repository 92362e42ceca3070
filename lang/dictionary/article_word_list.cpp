/*
 * Renders a list request's items as one running line or as a rich-text table. parseWordListFormat
 * splits the format into separators, note template and option flags, and the options left over
 * become the link arguments. renderWordList then filters the items, shownItems turns each into a
 * link or plain text with rarity and note, and oneColumn or columns lays them out. The "_" item
 * passes through every step unchanged and marks a paragraph break.
 */
#include "lang/dictionary/article_word_list.h"

#include <algorithm>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/list_postprocess.h"

namespace nerq::dictionary {
namespace {

constexpr std::string_view kParagraphItem = "_";
constexpr std::string_view kNotePlace = "%1 ";

// Cuts "=csSTYLE=" out of the options and answers STYLE.
std::string cutStyle(std::string& options) {
    const std::size_t begin = options.find("=cs");
    if (begin == std::string::npos) return {};
    // Without a closing '=' the style runs to the end of the options. Example: "=cs12=d" gives
    // style "12" and leaves "d".
    const std::size_t end = options.find('=', begin + 3);
    const std::size_t stop = end == std::string::npos ? options.size() : end;
    std::string style = options.substr(begin + 3, stop - begin - 3);
    options.erase(begin, (end == std::string::npos ? stop : end + 1) - begin);
    return style;
}

bool takeFlag(std::string& options, char flag) {
    const std::size_t at = options.find(flag);
    if (at == std::string::npos) return false;
    // std::erase removes every occurrence of the flag, not only the one found.
    std::erase(options, flag);
    return true;
}

std::string tabooNote() {
    return german(" {\\se{\\r\\newview\\plain Projekteinstellungen\\v Substandartismen werden durch die gewählten "
                  "Projekteinstellungen unterdrückt\\line Klick: Einstellungen ändern}...} ");
}

std::string rarityNote(TJwlSections& store, std::string_view item) {
    const JwlSection found = store.resolve(item);
    // An item that resolves to no entry has no status and gets no note.
    const std::string status = found ? found->raw("NE") : std::string();
    if (status.ends_with('U')) return german(" {\\cchs0 (ungebräuchlich)}");
    if (status.ends_with('S')) return " {\\cchs0 (selten)}";
    return {};
}

std::string_view itemHeadword(std::string_view item) { return headwordPart(withoutNote(item)); }

bool sameHeadwordAsNeighbour(const std::vector<std::string>& items, std::size_t i) {
    const std::string_view own = itemHeadword(items[i]);
    // Only the items directly before and after are compared; equal headwords further apart do not
    // count.
    return (i > 0 && itemHeadword(items[i - 1]) == own) || (i + 1 < items.size() && itemHeadword(items[i + 1]) == own);
}

std::string linkOf(const std::vector<std::string>& items, std::size_t i, const WordListFormat& format) {
    const std::string item(withoutNote(items[i]));
    if (format.aspectLinks) return "{\\&(\"" + item + "\").RSF(ASP,2fd)}";
    // The comma is always written, so a link without style starts its arguments with ",": "d"
    // becomes ",d". "k" is added when a neighbour shares the headword, as "замок (1)" and "замок
    // (2)" do.
    return viewerLink(item, format.style + "," + format.arguments + (sameHeadwordAsNeighbour(items, i) ? "k" : ""));
}

// The template with the item's note in place of its "%1 "; nothing for an item without note.
std::string noteText(std::string_view item, const std::string& noteTemplate) {
    const std::size_t place = noteTemplate.find(kNotePlace);
    std::string note(noteOf(item));
    // A note made only of "%" signs becomes empty and is not shown. Template "{\cf4  (%1 )}" with
    // note "%вт%" gives "{\cf4  (вт)}".
    std::erase(note, '%');
    if (place == std::string::npos || note.empty()) return {};
    return noteTemplate.substr(0, place) + note + noteTemplate.substr(place + kNotePlace.size());
}

// The items as they are shown, "_" as it is.
std::vector<std::string> shownItems(TJwlSections& store, const std::vector<std::string>& items,
                                    const WordListFormat& format, std::string_view currentName) {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == kParagraphItem) {
            shown.emplace_back(kParagraphItem);
            continue;
        }
        const std::string_view name = withoutNote(items[i]);
        // Plain items are marked by headword; linked ones are set in bold only when the full name
        // equals currentName.
        std::string text = format.plain
                               ? "{\\cchs204 " + std::string(name == headwordPart(currentName) ? "\\cf8 " : "") +
                                     std::string(name) + "}"
                               : linkOf(items, i, format);
        if (!format.plain && name == currentName) text = "{\\b" + text + "}";
        if (format.rarity) text += rarityNote(store, name);
        text += noteText(items[i], format.noteTemplate);
        shown.push_back(std::move(text));
    }
    return shown;
}

std::string oneColumn(const std::vector<std::string>& shown, const WordListFormat& format) {
    std::string out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == kParagraphItem) {
            if (!out.empty()) out += ";";
            out += "{\\sa60\\par }";
            continue;
        }
        // An item right after "_" gets no separator, and only the final element gets the last
        // separator, so when "_" ends the list no item gets it. Example "а+_+б+в": а, then ";" and
        // the paragraph, б with no separator, в after " und ".
        if (i > 0 && shown[i - 1] != kParagraphItem) out += i + 1 == shown.size() ? format.lastSeparator : format.separator;
        out += shown[i];
    }
    return out;
}

std::string columns(const std::vector<std::string>& shown, const WordListFormat& format) {
    std::string out = "\\trowd" + format.rowText;
    for (int k = format.columns; k >= 1; --k) out += "\\cellx-" + std::to_string(k);
    out += "\\intbl ";
    // Ceiling division: five items in two columns give three per column, in three columns two. The
    // loop only runs when shown is not empty, so perColumn is at least one there.
    const std::size_t perColumn = (shown.size() + std::size_t(format.columns) - 1) / std::size_t(format.columns);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        out += shown[i];
        if (i + 1 < shown.size()) out += (i + 1) % perColumn == 0 ? "\\cell " : "\\line ";
    }
    return out + "\\cell\\row\\intbl0 ";
}

}  // namespace

WordListFormat parseWordListFormat(std::string_view text) {
    WordListFormat format;
    const std::size_t firstComma = text.find(',');
    std::string options(text.substr(0, firstComma));
    if (firstComma != std::string_view::npos) {
        const std::string_view rest = text.substr(firstComma + 1);
        const std::size_t secondComma = rest.find(',');
        format.separator = std::string(rest.substr(0, secondComma));
        if (secondComma != std::string_view::npos) {
            const std::string_view last = rest.substr(secondComma + 1);
            const std::size_t thirdComma = last.find(',');
            format.lastSeparator = std::string(last.substr(0, thirdComma));
            if (thirdComma != std::string_view::npos) format.noteTemplate = std::string(last.substr(thirdComma + 1));
        }
        // A digit 1-9 at the front of the separator asks for columns. Both separators then become
        // "\line ", whatever was given, and the rest of the separator is the row text, as in
        // "3\trgaph70".
        if (!format.separator.empty() && format.separator[0] >= '1' && format.separator[0] <= '9') {
            format.columns = format.separator[0] - '0';
            format.rowText = format.separator.substr(1);
            format.separator = format.lastSeparator = "\\line ";
        }
    }
    // The style is cut first, so letters inside "=cs...=" are not taken for flags.
    format.style = cutStyle(options);
    // Only the first 't' is looked at: when no digit 0-3 follows it, there is no threshold even if
    // a later "t1" exists.
    const std::size_t taboo = options.find('t');
    if (taboo != std::string::npos && taboo + 1 < options.size() && options[taboo + 1] >= '0' && options[taboo + 1] <= '3') {
        format.tabooThreshold = options[taboo + 1] - '0';
        options.erase(taboo, 2);
    }
    format.plain = takeFlag(options, 'i');
    format.aspectLinks = takeFlag(options, '!');
    format.rarity = takeFlag(options, '?');
    // Flags are taken out of the arguments, so the arguments cannot hold "i", "!", "?" or "_".
    takeFlag(options, '_');
    format.arguments = std::move(options);
    return format;
}

std::string renderWordList(RequestEvaluator&, const TJwlSection& entry, const std::vector<std::string>& listItems,
                           const WordListFormat& format, std::string_view currentName) {
    TJwlSections& store = entry.store();
    std::vector<std::string> items;
    bool tabooLeftOut = false;
    for (std::string item : listItems) {
        if (item.starts_with('%')) item.erase(0, 1);
        if (withoutNote(item).empty()) continue;
        if (format.plain)
            item = std::string(itemHeadword(item)) + item.substr(withoutNote(item).size());  // the note kept
        const auto sameName = [&](const std::string& other) { return withoutNote(other) == withoutNote(item); };
        if (format.plain && std::any_of(items.begin(), items.end(), sameName)) continue;
        const std::string_view name = withoutNote(item);
        // "_" is never left out. Items above the threshold are dropped, and the note is added once
        // after the whole list.
        if (format.tabooThreshold >= 0 && name != kParagraphItem && store.tabooLevel(name) > format.tabooThreshold) {
            tabooLeftOut = true;
            continue;
        }
        items.push_back(std::move(item));
    }
    const std::vector<std::string> shown = shownItems(store, items, format, currentName);
    std::string out = format.columns > 0 ? columns(shown, format) : oneColumn(shown, format);
    if (tabooLeftOut) out += tabooNote();
    return out;
}

}  // namespace nerq::dictionary
