#include "lang/dictionary/article_word_list.h"

#include <algorithm>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/link_options.h"

namespace nerq::dictionary {
namespace {

constexpr std::string_view kParagraphItem = "_";

// Cuts "=csSTYLE=" out of the options and answers STYLE.
std::string cutStyle(std::string& options) {
    const std::size_t begin = options.find("=cs");
    if (begin == std::string::npos) return {};
    const std::size_t end = options.find('=', begin + 3);
    const std::size_t stop = end == std::string::npos ? options.size() : end;
    std::string style = options.substr(begin + 3, stop - begin - 3);
    options.erase(begin, (end == std::string::npos ? stop : end + 1) - begin);
    return style;
}

bool takeFlag(std::string& options, char flag) {
    const std::size_t at = options.find(flag);
    if (at == std::string::npos) return false;
    std::erase(options, flag);
    return true;
}

std::string tabooNote() {
    return german(" {\\se{\\r\\newview\\plain Projekteinstellungen\\v Substandartismen werden durch die gewählten "
                  "Projekteinstellungen unterdrückt\\line Klick: Einstellungen ändern}...} ");
}

std::string rarityNote(TJwlSections& store, std::string_view item) {
    const JwlSection found = store.resolve(item);
    const std::string status = found ? found->raw("NE") : std::string();
    if (status.ends_with('U')) return german(" {\\cchs0 (ungebräuchlich)}");
    if (status.ends_with('S')) return " {\\cchs0 (selten)}";
    return {};
}

bool sameHeadwordAsNeighbour(const std::vector<std::string>& items, std::size_t i) {
    const std::string_view own = headwordPart(items[i]);
    return (i > 0 && headwordPart(items[i - 1]) == own) || (i + 1 < items.size() && headwordPart(items[i + 1]) == own);
}

std::string linkOf(const std::vector<std::string>& items, std::size_t i, const WordListFormat& format) {
    const std::string& item = items[i];
    if (format.aspectLinks) return "{\\&(\"" + item + "\").RSF(ASP,2fd)}";
    return viewerLink(item, format.style + "," + format.arguments + (sameHeadwordAsNeighbour(items, i) ? "k" : ""));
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
        std::string text = format.plain ? "{\\cchs204 " + std::string(items[i] == headwordPart(currentName) ? "\\cf8 " : "") +
                                              items[i] + "}"
                                        : linkOf(items, i, format);
        if (!format.plain && items[i] == currentName) text = "{\\b" + text + "}";
        if (format.rarity) text += rarityNote(store, items[i]);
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
        if (i > 0 && shown[i - 1] != kParagraphItem) out += i + 1 == shown.size() ? format.lastSeparator : format.separator;
        out += shown[i];
    }
    return out;
}

std::string columns(const std::vector<std::string>& shown, const WordListFormat& format) {
    std::string out = "\\trowd" + format.rowText;
    for (int k = format.columns; k >= 1; --k) out += "\\cellx-" + std::to_string(k);
    out += "\\intbl ";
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
        if (secondComma != std::string_view::npos) format.lastSeparator = std::string(rest.substr(secondComma + 1));
        if (!format.separator.empty() && format.separator[0] >= '1' && format.separator[0] <= '9') {
            format.columns = format.separator[0] - '0';
            format.rowText = format.separator.substr(1);
            format.separator = format.lastSeparator = "\\line ";
        }
    }
    format.style = cutStyle(options);
    const std::size_t taboo = options.find('t');
    if (taboo != std::string::npos && taboo + 1 < options.size() && options[taboo + 1] >= '0' && options[taboo + 1] <= '3') {
        format.tabooThreshold = options[taboo + 1] - '0';
        options.erase(taboo, 2);
    }
    format.plain = takeFlag(options, 'i');
    format.aspectLinks = takeFlag(options, '!');
    format.rarity = takeFlag(options, '?');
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
        if (item.empty()) continue;
        if (format.plain) item = std::string(headwordPart(item));
        if (format.plain && std::find(items.begin(), items.end(), item) != items.end()) continue;
        if (format.tabooThreshold >= 0 && item != kParagraphItem && store.tabooLevel(item) > format.tabooThreshold) {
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
