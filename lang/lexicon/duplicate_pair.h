#pragma once
// The consistency check of a dictionary: two entries that look like the same headword entered
// twice. The kind says how alike they are.
#include <optional>

#include "lang/lexicon/lex_section.h"

namespace nerq::lexicon {

namespace duplicate_kind {
inline constexpr int kSameName = 0;
inline constexpr int kOneQualified = 1;    // "замок" and "замок (крепость)"
inline constexpr int kSameWithoutMarks = 2;
inline constexpr int kSameIgnoringCase = 4;  // also: equal qualifiers in another case
}  // namespace duplicate_kind

// The kind of duplicate that a and b form, or nothing when they are not duplicates.
std::optional<int> duplicateKind(const TLexSection& a, const TLexSection& b);

}  // namespace nerq::lexicon
