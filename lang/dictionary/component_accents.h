#pragma once
// The accent corrections of a component: when a component of a multi-word entry is derived from
// the headword, the word as the headword writes it may differ from the entry the dictionary
// accepts for it in stress marks and in ё/е (за́ город names the entry го́род; еж колючий names
// ёж). The corrections are kept as eight bits, bit k for the k-th vowel of the word (k = 0..7):
// set when the two differ at that vowel in stress mark or in ё/е.
#include <cstdint>
#include <string>
#include <string_view>

namespace nerq::dictionary {

using AccentBits = std::uint8_t;

// The bits of the vowels where asWritten and accepted differ; 0 when the two do not have the
// same letters once marks and ё are disregarded (no correction can be told then).
AccentBits accentCorrections(std::string_view asWritten, std::string_view accepted);

// accepted with the vowels of the set bits marked and spelt as in asWritten: the accepted name
// accented as the word stands in the headword. accepted unchanged when the two do not align.
std::string applyAccentCorrections(std::string_view accepted, std::string_view asWritten, AccentBits bits);

// Eight characters, "+" for a set bit and a blank otherwise, bit 0 first.
std::string accentBitText(AccentBits bits);

}  // namespace nerq::dictionary
