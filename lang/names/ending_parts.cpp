/*
 * Splits an ending at underscores and renders the parts one after another. Each part can be
 * preceded by a hidden description and can get a colour code. endingParts supplies the parts, and
 * renderEnding numbers them from 1 against the characters of the suffix code. Part k is described
 * by code character k - 1 unless it is the final "1" case ending. Descriptions appear only when
 * the options ask for them and the code is not empty; colours appear only for rich text.
 */
#include "lang/names/ending_parts.h"

#include "common/text/cyrillic_letters.h"
#include "lang/names/suffix_lines.h"

namespace nerq::names {
namespace {

bool endsInOne(std::string_view code) { return !code.empty() && code.back() == '1'; }

// The last part of a chain whose code ends in "1" is the case ending.
std::string_view colour(std::size_t index, bool last, std::string_view code) {
    // Parts 0, 1, 2, 3 get 11, 10, 17, 11. The last part of a code like "u1" gets 08 instead.
    if (last && endsInOne(code)) return "08";
    static constexpr std::string_view kCycle[] = {"11", "10", "17"};
    return kCycle[index % 3];
}

void appendDescription(std::string& out, std::size_t k, std::string_view code,
                       const std::vector<std::string>& descriptions) {
    // For code "u1", part 2 is the case ending and shows its letter rather than a suffix lookup.
    if (k == code.size() && endsInOne(code)) {
        out.append("Endung \\cchs204 ") += text::cyr(U'а');
        return;
    }
    out.append("Suffix ").append(std::to_string(k)).append(1, '"').append(code).append(1, '"');
    // Part 3 of code "kz" has no character to look up, so only its label is written.
    if (code.size() >= k) out.append(": \\cchs204 ").append(valueOfKey(descriptions, code.substr(k - 1, 1)));
}

}  // namespace

std::vector<std::string_view> endingParts(std::string_view ending) {
    std::vector<std::string_view> parts;
    for (std::size_t begin = 0;;) {
        const std::size_t end = ending.find('_', begin);
        // With no '_' left, npos as the length takes the rest of the string.
        parts.push_back(ending.substr(begin, end == std::string_view::npos ? end : end - begin));
        // Stopping when '_' is the last character is why "ab_" gives {"ab"} while "a__" gives
        // {"a", ""}.
        if (end == std::string_view::npos || end + 1 == ending.size()) return parts;
        begin = end + 1;
    }
}

std::string renderEnding(std::string_view ending, std::string_view code, const NameOptions& options,
                         const std::vector<std::string>& descriptions) {
    const bool described = options.descriptions && !code.empty();
    const std::vector<std::string_view> parts = endingParts(ending);
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (described) {
            // Each described part is wrapped in its own braces, closed after the part text.
            out += "{\\se{\\p\\plain\\v ";
            appendDescription(out, i + 1, code, descriptions);
            out += '}';
        }
        if (options.rich) out.append("\\cf").append(colour(i, i + 1 == parts.size(), code)) += ' ';
        out += parts[i];
        if (described) out += '}';
    }
    return out;
}

}  // namespace nerq::names
