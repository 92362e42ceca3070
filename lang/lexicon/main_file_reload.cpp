// The store follows its main file: a dictionary edited or replaced while a program runs is read
// anew at the next look-up, not only at the next start.
#include "common/text/nerq_error.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::lexicon {

void TLexSections::followMainFile() {
    if (path_.empty()) return;
    if (!watch_.mayHaveChanged(path_)) {
        if (!unreadable_.empty()) throw NerqError(unreadable_);
        return;
    }
    watch_.watch(path_);
    const std::optional<FileStamp> stamp = fileStamp(path_);
    if (stamp == stamp_ && unreadable_.empty()) return;
    stamp_ = stamp;
    try {
        readIndex(path_, blockBytes_);
        unreadable_.clear();
    } catch (const NerqError& error) {
        // Nothing of the old file stays: blocks read from it may no longer be what it holds.
        blocks_.clear();
        file_.reset();
        loadedSections_ = 0;
        unreadable_ = error.what();
        throw;
    }
    // The user dictionary's sections hide and extend main entries: laid on the new file anew.
    if (!userPath_.empty())
        loadUserDictionary();
    else if (onReload_)
        onReload_();
}

}  // namespace nerq::lexicon
