#pragma once
// Meanings and variants of a parsed German equivalent as viewer rich text.
#include <string>

#include "lang/dictionary/meaning_flags.h"
#include "lang/dictionary/meaning_tree.h"

namespace nerq::dictionary {

// Meanings joined by ";" (or the breaks the flags ask for), variants by ","; the Aktionsart
// text of a meaning's first variant placed as the flags say. The finishing steps (labels,
// markers, plain-text conversion, error text) are renderMeaningMarkup's.
std::string renderMeanings(const TDeStruct& structure, const TDeRenderFlags& flags);

}  // namespace nerq::dictionary
