/*
 * Applies a request's link options to an entry name. A "V" turns the whole name into a viewer link
 * and ends the work. Otherwise a "K" without "~" drops the final parenthesised qualifier, and "g"
 * or "k" changes the headword's first letter while leaving any qualifier as it was.
 */
#include "lang/dictionary/link_options.h"

#include "common/text/words.h"

namespace nerq::dictionary {
namespace {

// Every "K" is checked, so "K~K" strips: the second "K" has no "~" after it.
bool stripsQualifier(std::string_view options) {
    for (std::size_t k = options.find('K'); k != std::string_view::npos; k = options.find('K', k + 1))
        if (k + 1 >= options.size() || options[k + 1] != '~') return true;
    return false;
}

}  // namespace

std::string_view headwordPart(std::string_view name) {
    if (!name.ends_with(')')) return name;
    const std::size_t open = name.rfind(" (");
    // A qualifier opening at position 0 is the whole name, so "(x)" stays whole rather than
    // becoming empty.
    return open == std::string_view::npos || open == 0 ? name : name.substr(0, open);
}

std::string viewerLink(std::string_view name, std::string_view arguments) {
    std::string link = "{\\&(\"";
    link += name;
    link += "\").VS(";
    link += arguments;
    link += ")}";
    return link;
}

std::string applyLinkOptions(std::string name, std::string_view options) {
    // The "V" is removed and the other letters keep their order: "fV" gives ",f", then "d" is
    // added for ",fd".
    if (const std::size_t v = options.find('V'); v != std::string_view::npos) {
        std::string arguments = ",";
        arguments += options.substr(0, v);
        arguments += options.substr(v + 1);
        if (options.find('d') == std::string_view::npos) arguments += 'd';
        return viewerLink(name, arguments);
    }
    if (stripsQualifier(options)) name = std::string(headwordPart(name));
    const std::size_t headwordEnd = headwordPart(name).size();
    std::string headword = name.substr(0, headwordEnd);
    // With both "g" and "k", the lower-casing runs last and wins.
    if (options.find('g') != std::string_view::npos) text::upperFirstLetter(headword);
    if (options.find('k') != std::string_view::npos) text::lowerFirstLetter(headword);
    return headword + name.substr(headwordEnd);
}

}  // namespace nerq::dictionary
