// The verb and declension data an entry makes with its word class.
#include "lang/dictionary/declension_data.h"
#include "lang/dictionary/jwl_section.h"
#include "lang/dictionary/verb_data.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {

const TVerbSpec* TJwlSection::verbSpec() const {
    if (verbSpec_ || makingVerbSpec_ || wordClass() != word_class::kVerb) return verbSpec_.get();
    // The verb data asks related verbs for theirs; one that leads back here finds none.
    makingVerbSpec_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{makingVerbSpec_};
    verbSpec_ = std::make_shared<const TVerbSpec>(*this);
    return verbSpec_.get();
}

const TDeclSpec* TJwlSection::declSpec() const {
    const int group = classGroup();
    if (!declSpec_ && group >= class_group::kNoun && group <= 6) declSpec_ = std::make_shared<const TDeclSpec>(*this);
    return declSpec_.get();
}

}  // namespace nerq::dictionary
