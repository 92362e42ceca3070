/*
 * Parses the KEYFILE header line into a FileHeader. Keywords are cut out of the text and set
 * option bits, and the first "typ=" word sets the default type. The remaining words go to
 * applyOption as file-level options of that type.
 */
#include "player/book/file_header.h"

#include <array>
#include <utility>

#include "player/book/key_buch.h"
#include "player/book/key_fault.h"
#include "player/book/option_words.h"

namespace nerq::player {
namespace {

// The keyword with the hex escape is split into two literals so the escape ends before the letters
// of "FUNG", which are hex digits. Keywords are looked for anywhere in the text, in this order.
constexpr std::array<std::pair<std::string_view, int>, 7> kKeywords = {{
    {"KEIN ZUFALL", kOptionInOrder},
    {"RUSS", kOptionRussian},
    {"KEIN DRUCK", kOptionNoPrint},
    {"KEIN LERNEN", kOptionNoLearning},
    {"KORREKTUR", kOptionCorrection},
    {"NUR PR\xDC"
     "FUNG",
     kOptionExaminationOnly},
    {"TESTAT", kOptionTestat},
}};

constexpr std::string_view kKeyfileWord = "KEYFILE";
constexpr std::string_view kTypeOption = "typ=";

}  // namespace

std::string_view trimHeaderLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \\");
    // A line of only blanks and backslashes gives an empty view.
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \\") - first + 1);
}

FileHeader parseFileHeader(std::string_view line) {
    const std::string_view trimmed = trimHeaderLine(line);
    if (!trimmed.starts_with(kKeyfileWord)) fail(kKeyNoKeyfileWord);
    std::string rest(trimmed.substr(kKeyfileWord.size()));

    FileHeader header;
    for (const auto& [keyword, bit] : kKeywords) {
        const std::size_t at = rest.find(keyword);
        // Each keyword is cut out once, at its first place, before the text is split into words,
        // so a two-word keyword never reaches applyOption.
        if (at == std::string::npos) continue;
        rest.erase(at, keyword.size());
        header.optionBits |= bit;
    }

    std::vector<std::string> words = headerWords(rest);
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Only the first "typ=" word sets the default type and is removed; any later one stays
        // among the option words.
        if (!word->starts_with(kTypeOption)) continue;
        header.defaultTypeWord = word->substr(kTypeOption.size());
        header.defaultType = parseTypeWord(header.defaultTypeWord);
        words.erase(word);
        break;
    }
    // Options are applied once the type is known, since applyOption receives its code.
    for (const std::string& word : words) applyOption(word, header.defaultType.code, header.options, OptionLevel::File);
    return header;
}

}  // namespace nerq::player
