#pragma once
// The information text on a name: the name, then for each of its base forms an optional header
// line and the variant lines, as plain text or as viewer rich text.
#include <string>
#include <string_view>

#include "lang/names/name_data.h"

namespace nerq::names {

// optionLetters: r m h i c p z (see NameOptions). The name is used exactly as given.
std::string nameText(std::string_view name, std::string_view optionLetters, NameData& data);

}  // namespace nerq::names
