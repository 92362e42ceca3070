#pragma once
// The composition pattern of a multi-word or compound headword: which component is which
// kind ("&S1 &R", "&A1 &S2", ...), by the entry's compound type and number of words; a stored
// SC overrides it.
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

std::string compositionPattern(char compoundType, std::string_view headword);

std::string renderComposition(const TJwlSection& entry);

}  // namespace nerq::dictionary
