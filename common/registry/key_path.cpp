/*
 * Splits and checks key paths and folds names to ASCII lower case.
 */
#include "common/registry/key_path.h"

#include <algorithm>

namespace nerq::registry {

std::optional<KeyPath> splitKeyPath(std::string_view path) {
    KeyPath elements;
    size_t start = 0;
    // The `<=` also processes the part after the last separator. "\A\\B\" gives {"A","B"}, because
    // the empty parts at 0, 3 and 6 are dropped.
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) elements.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (!withinLimits(elements)) return std::nullopt;
    return elements;
}

bool withinLimits(const KeyPath& path) {
    return path.size() <= kMaxKeyDepth &&
           std::all_of(path.begin(), path.end(), [](const std::string& element) {
               // splitKeyPath never yields empty names, but paths decoded from files reach this
               // check too.
               return !element.empty() && element.size() <= kMaxKeyNameLength &&
                      element.find('\\') == std::string::npos;
           });
}

std::string foldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return folded;
}

}  // namespace nerq::registry
