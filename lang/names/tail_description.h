#pragma once
// A stem value of the stems file: the stem in the form abbreviation notation, "(", the tails
// separated by commas, ")". A tail is a literal ending or a suffix code that selects ending
// chains from the suffix table.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::names {

// Prefix bytes of a tail (CP1251).
inline constexpr char kNoAlternationPrefix = '\xB0';  // "°": the stem keeps its velar
inline constexpr char kFillVowelE = '\xC5';           // "Е": "#" becomes е
inline constexpr char kFillVowelO = '\xCE';           // "О": "#" becomes о

struct TTailDescription {
    std::string text;  // the suffix code in lower case, or the literal ending
    char vowel = ' ';  // kFillVowelE or kFillVowelO, a blank when none was given
    bool noAlternation = false;

    // A code begins with a digit or a Latin letter; every other text is a literal ending.
    bool isCode() const;
};

struct StemValue {
    std::string stem;  // the stem as written, before its expansion
    std::vector<TTailDescription> tails;
    bool tooManyTails = false;  // the table filled up and the rest of the value was ignored
};

inline constexpr std::size_t kMaxTails = 40;
inline constexpr std::size_t kMaxStemText = 78;

// Splits a stem value; std::nullopt when it has no "(" (which ends a stem list).
std::optional<StemValue> parseStemValue(std::string_view value);

}  // namespace nerq::names
