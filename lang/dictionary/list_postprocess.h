#pragma once
// The common treatment of list values (items joined by "+", an item beginning with "%" is
// marked), steered by the request's options:
//   "#"        the number of items;
//   n          item n (from 1); "n%": "+" when it is marked, else empty;
//   "K"        left off; alone it strips the qualifiers;
//   "_"        left off and remembered for the word-list format;
//   the rest   the word-list format of the items.
// Without an item number every item's "~" is expanded relative to the headword.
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

std::string postprocessList(std::string_view value, std::string_view options, const ListContext& context);

}  // namespace nerq::dictionary
