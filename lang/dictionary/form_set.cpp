/*
 * Parses a list of request names into a bit set of request numbers, and tells how much of such a
 * list another set holds.
 */
#include "lang/dictionary/form_set.h"

namespace nerq::dictionary {
namespace {

bool isSeparator(char c) { return c == ' ' || c == ',' || c == ';' || c == '+' || c == '\t'; }

template <typename Visit>
void forEachName(std::string_view list, Visit visit) {
    std::size_t begin = 0;
    while (begin < list.size()) {
        // Separators between names, however many, are skipped one at a time, so ",,  ;" yields no
        // empty names.
        if (isSeparator(list[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        while (end < list.size() && !isSeparator(list[end])) ++end;
        visit(list.substr(begin, end - begin));
        begin = end;
    }
}

}  // namespace

FormSet parseFormSet(std::string_view list) {
    FormSet set;
    forEachName(list, [&](std::string_view name) {
        if (const int number = requestNumber(name); number > 0) set.set(std::size_t(number));
    });
    return set;
}

char formsInSet(const FormSet& set, std::string_view list) {
    const FormSet asked = parseFormSet(list);
    const FormSet held = asked & set;
    if (held.none()) return '\0';
    // The answer is 'A' when the set holds every asked number and 'S' when it holds only some. A
    // list that names nothing with a positive number asks nothing and gives '\0'.
    return held == asked ? 'A' : 'S';
}

}  // namespace nerq::dictionary
