/*
 * Reads German words out of running text and classifies them. wordAt cuts a run of word letters
 * and one trailing dot; monthWord and caseBits both compare through upperWithoutDot, so "Jan.",
 * "jan" and "JAN-" all match the table entry "JAN". caseBits checks the articles first, then the
 * dative words, and falls back to the month table, which also holds "Quartal", "Jahr", "Anno" and
 * "Domini".
 */
#include "speech/reading/text_words.h"

#include <array>
#include <utility>

#include "common/text/case_map.h"
#include "common/text/letter_class.h"
#include "speech/reading/command_option.h"

namespace nerq::speech::reading {
namespace {

// Limits only the stored text; the end position still covers the whole run.
constexpr std::size_t kMaxWordLength = 11;

struct MonthEntry {
    std::string_view spelling;  // upper case, CP1252
    std::string_view fullForm;
};

constexpr std::array<MonthEntry, 31> kMonths = {{
    {"JAN", "Januar"}, {"JANUAR", "Januar"},
    {"FEB", "Februar"}, {"FEBR", "Februar"}, {"FEBRUAR", "Februar"},
    {"MRZ", "M\xE4rz"}, {"M\xC4RZ", "M\xE4rz"}, {"MAERZ", "M\xE4rz"},
    {"APR", "April"}, {"APRIL", "April"},
    {"MAI", "Mai"},
    {"JUN", "Juni"}, {"JUNI", "Juni"},
    {"JUL", "Juli"}, {"JULI", "Juli"},
    {"AUG", "August"}, {"AUGUST", "August"},
    {"SEP", "September"}, {"SEPT", "September"}, {"SEPTEMBER", "September"},
    {"OKT", "Oktober"}, {"OKTOBER", "Oktober"},
    {"NOV", "November"}, {"NOVEMBER", "November"},
    {"DEZ", "Dezember"}, {"DEZEMBER", "Dezember"},
    {"QUARTAL", "Quartal"}, {"JAHR", "Jahr"}, {"JAHRE", "Jahre"}, {"ANNO", "Anno"}, {"DOMINI", "Domini"},
}};

std::string upperWithoutDot(std::string_view word) {
    std::string upper = text::westUpper(word);
    while (!upper.empty() && (upper.back() == '.' || upper.back() == '-')) upper.pop_back();
    return upper;
}

}  // namespace

bool isWordLetter(char c) { return text::isWesternLetter(c) || c == '_' || c == '\'' || c == '\xA6'; }

TextWord wordAt(std::string_view text, std::size_t from) {
    TextWord word;
    std::size_t i = from;
    while (i < text.size() && isWordLetter(text[i])) ++i;
    // The dot is taken only after at least one letter. When no letter stands at `from`, end equals
    // `from`, and a caller must step past that character itself or it will loop.
    if (i > from && i < text.size() && text[i] == '.') ++i;
    word.end = i;
    // For "Donaudampfschiff." the text is "Donaudampfs" while end is 17. Because the cap counts
    // the dot, a long word loses its dot in the text.
    word.text = std::string(text.substr(from, std::min(i - from, kMaxWordLength)));
    return word;
}

std::optional<std::string> monthWord(std::string_view word) {
    const std::string upper = upperWithoutDot(word);
    for (const MonthEntry& month : kMonths)
        if (upper == month.spelling) return std::string(month.fullForm);
    return std::nullopt;
}

std::uint16_t caseBits(std::string_view word) {
    const std::string upper = upperWithoutDot(word);
    if (upper == "DER" || upper == "DIE" || upper == "DAS") return command_option::kFormTe;
    static constexpr std::array<std::string_view, 10> kDative = {"DEN", "DEM", "AB", "AM", "VOM", "BIS", "SEIT", "ZUM", "IM", "ZUR"};
    for (const auto dative : kDative)
        if (upper == dative) return command_option::kFormTen;
    // Any word of the month table gives the year form, including "Quartal" and "Domini".
    return monthWord(word) ? command_option::kYear : 0;  // "Jahr" and "Anno" among them
}

}  // namespace nerq::speech::reading
