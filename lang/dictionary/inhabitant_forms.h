#pragma once
// Inhabitant names derived from a place name with a word-ending pattern, and the feminine form
// of a masculine inhabitant name. Texts are CP1251 with written stress marks. Forms may carry the
// markers "j" (й in the feminine only) and "'" (ь in the feminine only) until they are shown,
// and a trailing "?" for an uncertain form.
#include <string>
#include <string_view>
#include <vector>

#include "lang/dictionary/ew_pattern.h"

namespace nerq::dictionary {

struct DerivedNames {
    std::vector<std::string> diagnostics;  // the lines of option "P"
    std::vector<std::string> forms;
};

// The place name (already shortened by `removed`, which are `cut` letters) with the pattern's
// ending replaced by each derived ending, stemPrefix in front. Options: "P" diagnostics, "H"
// without certain forms, "h" without uncertain ones, "f" each form followed by its feminine,
// "m" keeps the masculine forms (without "m" only the feminine ones remain).
DerivedNames deriveInhabitants(const TEwPattern& pattern, std::string_view name, std::string_view stemPrefix,
                               std::string_view options, int cut = 0, std::string_view removed = {});

// The feminine of a masculine inhabitant name: "москв\acu ич" → "москв\acu ичка",
// "иркут\acu янин" → "иркут\acu янка", "сибир\acu як" → "сибир\acu ячка".
std::string feminine(std::string_view masculine);

// The form as it is shown: the markers "j" and "'" left out.
std::string withoutMarkers(std::string_view form);

}  // namespace nerq::dictionary
