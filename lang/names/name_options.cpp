/*
 * Turns an option string into flags by searching for each letter. Order, repeats and unknown
 * letters have no effect.
 */
#include "lang/names/name_options.h"

namespace nerq::names {

NameOptions NameOptions::parse(std::string_view letters) {
    const auto has = [letters](char letter) { return letters.find(letter) != std::string_view::npos; };
    NameOptions options;
    options.rich = has('r');
    options.descriptions = has('m');
    options.headers = has('h');
    options.indent = has('i');
    options.count = has('c');
    options.notes = has('p');
    options.notePrefix = has('z');
    return options;
}

}  // namespace nerq::names
