#include "lang/lexicon/value_code_page.h"

#include <algorithm>
#include <array>
#include <string>

namespace nerq::lexicon {

text::CodePage valueCodePage(std::string_view key) {
    // German equivalent, Latin term, homonym marker, author, German text type, etymology, and the
    // German definition, comment and their sources (their Russian counterparts begin with "R").
    static constexpr std::array<std::string_view, 10> kGerman = {"D",  "LAT", "HE",  "UR",  "DTA",
                                                                 "Y",  "DDF", "DKT", "DDQ", "DKQ"};
    std::string upper(key);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    const bool german = std::find(kGerman.begin(), kGerman.end(), upper) != kGerman.end();
    return german ? text::CodePage::Western1252 : text::CodePage::Cyrillic1251;
}

}  // namespace nerq::lexicon
