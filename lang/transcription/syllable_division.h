#pragma once
// Syllable boundaries in the letters of one word token: a boundary after every vowel but the
// last, moved right over the consonants that close a syllable (вой-на, кар-та).
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::transcription {

inline constexpr char kBoundary = '\x16';
inline constexpr char kHyphenBoundary = '*';
inline constexpr char kSyllabicMark = '\xA4';

// The token's letters with 0x16 at every syllable boundary, written into `out`.
void prepareWord(std::string_view token, std::string& out);
std::string prepareWord(std::string_view token);

// Where a boundary standing before index `boundary` of `text` belongs: after й before a
// consonant, after a sonorant cluster (with ь) before an obstruent, else where it is.
std::size_t closedSyllableEnd(std::string_view text, std::size_t boundary);

// The text of two hyphenated words joined into one: "*" after the first word's last vowel,
// moved as a syllable boundary is but never into the second word; at the start of a first word
// without vowels.
std::string joinHyphenated(std::string_view first, std::string_view second);

}  // namespace nerq::transcription
