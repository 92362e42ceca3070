/*
 * Splits a "+"-joined list value into items and answers a request on them: a count, one selected
 * item, or every item with "~" expanded against the headword. The result is then joined back or
 * handed to the caller's word-list formatter. Notes behind "|" travel with each item and are
 * dropped only when joining. Option letters before the first comma steer the work, and the text
 * from that comma on goes to the formatter unchanged.
 */
#include "lang/dictionary/list_postprocess.h"

#include <algorithm>
#include <charconv>

#include "common/text/form_abbreviation.h"
#include "lang/dictionary/link_options.h"

namespace nerq::dictionary {
namespace {

// Only one leading "%" is removed.
std::string_view unmarked(std::string_view item) { return item.starts_with('%') ? item.substr(1) : item; }

// The item with its note put back after a changed headword.
std::string withNoteOf(std::string_view item, std::string headword) {
    // The note is taken with its "|", so it is appended exactly as it stood.
    const std::size_t mark = item.find(kNoteMark);
    return mark == std::string_view::npos ? headword : headword + std::string(item.substr(mark));
}

std::string expandedItem(std::string_view item, std::string_view headword) {
    const std::string_view name = withoutNote(item);
    // Only a "~" in the name counts; an item with a "~" only in its note comes back unchanged.
    if (name.find('~') == std::string_view::npos) return std::string(item);
    const bool marked = name.starts_with('%');
    // The "%" is removed before expanding and put back afterwards. A failed expansion leaves an
    // empty name, with the note kept.
    std::string expanded = text::expandForm(headword, unmarked(name)).value_or(std::string());
    return withNoteOf(item, marked ? "%" + expanded : expanded);
}

// The answer that is no word list: the items without their notes.
std::string joined(const std::vector<std::string>& items) {
    std::string out;
    // {"пн|понедельник", "%вт|вторник"} joins to "пн+%вт".
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "+" : "") + std::string(withoutNote(items[i]));
    return out;
}

void eraseAll(std::string& options, char c) { std::erase(options, c); }

// The marked items of the group head's list that the list lacks, appended.
void mergeGroupHead(std::vector<std::string>& items, const std::string& headList) {
    // Only marked head items are candidates. They match by name without note or "%", so
    // "%редкий|р" finds "%редкий|другой" and is not added.
    for (const std::string& candidate : splitListItems(headList)) {
        if (!candidate.starts_with('%')) continue;
        const bool present = std::any_of(items.begin(), items.end(), [&](const std::string& item) {
            return unmarked(withoutNote(item)) == unmarked(withoutNote(candidate));
        });
        if (!present) items.push_back(candidate);
    }
}

}  // namespace

std::vector<std::string> splitListItems(std::string_view value) {
    std::vector<std::string> items;
    // An empty value has no items, so "#" answers 0. Otherwise "а++б" gives three items, one of
    // them empty.
    if (value.empty()) return items;
    for (std::size_t begin = 0;;) {
        const std::size_t plus = value.find('+', begin);
        // At the last item, plus is npos and substr takes the rest.
        items.emplace_back(value.substr(begin, plus - begin));
        if (plus == std::string_view::npos) return items;
        begin = plus + 1;
    }
}

// With no mark, find gives npos and the whole item is kept.
std::string_view withoutNote(std::string_view item) { return item.substr(0, item.find(kNoteMark)); }

std::string_view noteOf(std::string_view item) {
    const std::size_t mark = item.find(kNoteMark);
    return mark == std::string_view::npos ? std::string_view() : item.substr(mark + 1);
}

std::string postprocessList(std::string_view value, std::string_view requestOptions, const ListContext& context) {
    std::vector<std::string> items = splitListItems(value);
    if (requestOptions.starts_with('#')) return std::to_string(items.size());

    // The option letters are those before the word list's separators and note template, which
    // are text: a "K" or "_" there stays as written.
    const std::size_t comma = std::min(requestOptions.find(','), requestOptions.size());
    std::string options(requestOptions.substr(0, comma));
    const std::string_view separators = requestOptions.substr(comma);
    std::size_t digits = 0;
    while (digits < options.size() && digits < 9 && options[digits] >= '0' && options[digits] <= '9') ++digits;
    const bool selected = digits > 0;
    if (selected) {
        std::size_t n = 0;
        std::from_chars(options.data(), options.data() + digits, n);
        options.erase(0, digits);
        // Item numbers start at 1; "0" and "4" on a three-item list answer empty.
        if (n == 0 || n > items.size()) return {};
        std::string item = std::move(items[n - 1]);
        if (options.find('%') != std::string::npos) return item.starts_with('%') ? "+" : "";
        // The item loses its "%" before expanding, so "3" on "%книжник" gives "книжник", and later
        // steps see only that one item.
        items = {expandedItem(unmarked(item), context.headword)};
    } else {
        for (std::string& item : items) item = expandedItem(item, context.headword);
    }

    // "K" is always removed. Qualifiers are stripped only when "K" was the only option and no
    // separators follow, so "Kf" passes full names to the formatter.
    if (options.find('K') != std::string::npos) {
        eraseAll(options, 'K');
        if (options.empty() && separators.empty())
            for (std::string& item : items) item = withNoteOf(item, std::string(headwordPart(withoutNote(item))));
    }
    // Only whole lists merge, after stripping, so head items join with their qualifiers.
    if (!selected && context.groupHeadList) mergeGroupHead(items, context.groupHeadList());

    // Where "_" stood is kept before erasing: "f_" keeps it at the end, while "_f" and a lone "_"
    // lose it.
    const std::size_t underscore = options.find('_');
    if (underscore != std::string::npos) eraseAll(options, '_');
    // Without a formatter even formatting options give the joined answer.
    if ((options.empty() && separators.empty()) || !context.wordList) return joined(items);
    if (underscore != std::string::npos && underscore != 0) options += '_';
    return context.wordList(items, options + std::string(separators), context.currentName);
}

}  // namespace nerq::dictionary
