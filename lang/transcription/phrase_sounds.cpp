#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

void PhraseSounds::rebuild(TWordList& list) {
    list_ = &list;
    // Cleared, not freed: a view reused across words soon allocates nothing.
    entries_.clear();
    wordStart_.clear();
    for (std::size_t w = 0; w < list.words.size(); ++w) {
        wordStart_.push_back(entries_.size());
        auto& syllables = list.words[w].syllables;
        for (std::size_t s = 0; s < syllables.size(); ++s)
            for (std::size_t p = 0; p < syllables[s].sounds.size(); ++p)
                entries_.push_back({&syllables[s].sounds[p], &syllables[s], w, s, p});
    }
    wordStart_.push_back(entries_.size());
}

}  // namespace nerq::transcription
