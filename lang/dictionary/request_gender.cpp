/*
 * Builds the German wording of a gender code as an adjective ('A') or a noun ('S'). The letters m,
 * f and n are found in a table: the adjective is stem plus ending, and the noun is the stem
 * capitalised with "um". The letters z, 0 and u have separate wordings, and any other letter or
 * form gives empty.
 */
#include "lang/dictionary/request_gender.h"

#include "common/text/case_map.h"

namespace nerq::dictionary {
namespace {

// The adjective's stem and its ending: the noun is the stem capitalised with "um".
struct GenderWord {
    char letter;
    std::string_view stem;
    // Only the adjective uses this: "neutr" plus "al" gives "neutral", while the noun is
    // "Neutrum".
    std::string_view ending;
};

constexpr GenderWord kGenderWords[] = {
    {'M', "maskulin", ""},
    {'F', "feminin", ""},
    {'N', "neutr", "al"},
};

// For Z, rest stands between "Substantiv" and the grammar link; for 0 and U it is appended at the
// end.
std::string nounWithoutClearGender(char letter, std::string_view rest) {
    if (letter == 'Z')
        return "Substantiv" + std::string(rest) + " {\\se{\\r\\newview\\plain P021P3\\v \xA7 21}zweierlei Genus}";
    if (letter == '0') return "vom Genus her schwer klassifizierbares Substantiv" + std::string(rest);
    if (letter == 'U') return "vom Genus her kaum klassifizierbares Substantiv" + std::string(rest);
    return {};
}

}  // namespace

std::string genderWording(std::string_view code, char form, std::string_view rest) {
    if (code.empty() || (form != 'A' && form != 'S')) return {};
    // Only the first character counts, in either case, so "mf" gives the wording for m.
    const char letter = text::westUpper(code.front());
    for (const GenderWord& word : kGenderWords) {
        if (word.letter != letter) continue;
        if (form == 'A') return std::string(word.stem) + std::string(word.ending) + std::string(rest);
        std::string noun(word.stem);
        noun.front() = text::westUpper(noun.front());
        return noun + "um" + std::string(rest);
    }
    // Z is the only letter outside the table that has an adjective wording.
    if (form == 'A') return letter == 'Z' ? "zweigeschlechtlich" + std::string(rest) : std::string();
    return nounWithoutClearGender(letter, rest);
}

}  // namespace nerq::dictionary
