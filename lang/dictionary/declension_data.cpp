/*
 * Sets softStemNij_ at construction, only for word class 21 or class group kAdjectiveLike or 6
 * other than possessives, when the mark-stripped headword ends in ний; all other entries keep
 * false.
 */
#include "lang/dictionary/declension_data.h"

#include "common/text/marks.h"
#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {

TDeclSpec::TDeclSpec(const TJwlSection& entry) {
    const int wordClass = entry.wordClass();
    const int group = entry.classGroup();
    const bool adjectival = wordClass == 21 || ((group == class_group::kAdjectiveLike || group == 6) &&
                                                wordClass != word_class::kPossessiveAdjective);
    if (!adjectival) return;
    std::string headword = entry.headword();
    text::stripMarks(headword);
    softStemNij_ = headword.ends_with(ru("ний"));
}

}  // namespace nerq::dictionary
