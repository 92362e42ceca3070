#pragma once
// The common treatment of list values (items joined by "+", an item beginning with "%" is
// marked), steered by the request's options:
//   "#"        the number of items;
//   n          item n (from 1); "n%": "+" when it is marked, else empty;
//   "K"        left off; alone it strips the qualifiers;
//   "_"        left off and remembered for the word-list format;
//   the rest   the word-list format of the items.
// Without an item number every item's "~" is expanded relative to the headword.
//
// An item may carry a note after its headword, behind a "|" ("п\acu ятница|пт"): a word list
// whose format has a note template shows it (article_word_list.h); every other answer gives the
// items without their notes. No headword holds a "|" (the section header's "|" marks the stem
// and is not part of the name).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::dictionary {

struct ListContext {
    std::string_view headword;     // for "~" in the items
    std::string_view currentName;  // the entry's name, set apart in a word list
    // The synonym group's head entry's own list, whose marked items join the list (DD only).
    std::function<std::string()> groupHeadList;
    // Formats the items as a word list (items, format, current name).
    std::function<std::string(const std::vector<std::string>&, std::string_view, std::string_view)> wordList;
};

std::vector<std::string> splitListItems(std::string_view value);

inline constexpr char kNoteMark = '|';
// The item up to its note (its "%" mark kept), and the note ("" for none).
std::string_view withoutNote(std::string_view item);
std::string_view noteOf(std::string_view item);

std::string postprocessList(std::string_view value, std::string_view options, const ListContext& context);

}  // namespace nerq::dictionary
