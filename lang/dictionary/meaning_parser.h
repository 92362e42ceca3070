#pragma once
// The parser of the German-equivalent markup (CP1252): "‡" (0x87) between meanings, "†" (0x86)
// between variants, an Aktionsart text between two 0x02 bytes, comments in parentheses,
// groups of variants in braces, alternatives in square brackets ("/" or "|" between them).
#include <memory>
#include <string_view>

#include "lang/dictionary/meaning_tree.h"

namespace nerq::dictionary {

inline constexpr char kMeaningSeparator = '\x87';  // ‡
inline constexpr char kVariantSeparator = '\x86';  // †
inline constexpr char kAktionsartMarker = '\x02';

// Square brackets nest at most this deep; deeper markup is an error, not a stack overflow.
inline constexpr int kMaxBracketDepth = 100;

// Always returns a structure. The first error ends the parse: what was read up to it stays in
// the tree, and the error text (message and the rest of the text) is appended to `errors`.
std::unique_ptr<TDeStruct> parseMeanings(std::string_view text, std::string_view entryName = {});

}  // namespace nerq::dictionary
