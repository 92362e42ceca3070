#pragma once
// The declension data of an entry of class group 2 to 6 (nouns, adjective-like words, numerals).
#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

class TDeclSpec {
public:
    explicit TDeclSpec(const TJwlSection& entry);

    // The stem ends in a soft н before the ending ий (синий, последний; a noun like рабочий
    // declined as an adjective): set for class 21 and the adjective-like classes other than 9.
    bool softStemNij() const { return softStemNij_; }

private:
    bool softStemNij_ = false;
};

}  // namespace nerq::dictionary
