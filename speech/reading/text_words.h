#pragma once
// Words of German running text: month words and the case a word gives the number after it
// ("am 3." is "dritten").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nerq::speech::reading {

// Letters of a word: ASCII and CP1252 letters, "_", "'" and "¦".
bool isWordLetter(char c);

struct TextWord {
    std::string text;     // at most 11 characters, with a "." right after it
    std::size_t end = 0;
};
// The word at `from`: the longest run of word letters, and a "." right after it.
TextWord wordAt(std::string_view text, std::size_t from);

// The full form of a month word ("MAERZ", "Jan." → "März", "Januar"); nothing for other words.
std::optional<std::string> monthWord(std::string_view word);

// The command form bits a word gives the next number: year after a month word or "Jahr", "te"
// after "der", "ten" after "am"; 0 for other words.
std::uint16_t caseBits(std::string_view word);

}  // namespace nerq::speech::reading
