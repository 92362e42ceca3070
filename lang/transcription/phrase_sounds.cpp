#include "lang/transcription/phrase_sounds.h"

namespace nerq::transcription {

void PhraseSounds::rebuild(TWordList& list) {
    list_ = &list;
    // Counted first, then written by index into buffers that are resized, not freed: a view
    // reused across words soon allocates nothing, and no entry pays a capacity check.
    wordStart_.resize(list.words.size() + 1);
    std::size_t count = 0;
    for (std::size_t w = 0; w < list.words.size(); ++w) {
        wordStart_[w] = count;
        for (const TSyllable& syllable : list.words[w].syllables) count += syllable.sounds.size();
    }
    wordStart_.back() = count;
    entries_.resize(count);
    size_ = count;
    Entry* entry = entries_.data();
    for (std::uint32_t w = 0; w < list.words.size(); ++w) {
        Entry* const first = entry;
        auto& syllables = list.words[w].syllables;
        for (std::uint32_t s = 0; s < syllables.size(); ++s) {
            TSyllable& syllable = syllables[s];
            const auto size = std::uint32_t(syllable.sounds.size());
            for (std::uint32_t p = 0; p < size; ++p)
                *entry++ = {&syllable.sounds[p], &syllable, w, s, p, kJoinedToNext};
        }
        if (entry != first) markEnds(w, *first, entry[-1]);
    }
}

// The first and last entry of word w; the last runs on only into a bound next word with sounds.
void PhraseSounds::markEnds(std::size_t w, Entry& first, Entry& last) const {
    const std::size_t next = w + 1;  // its sounds are the entries wordStart_[next] up to wordStart_[next + 1]
    const bool nextHasSounds = next + 1 < wordStart_.size() && wordStart_[next + 1] > wordStart_[next];
    last.place = (nextHasSounds && list_->boundJunction(w)) ? kLastInWord | kJoinedToNext : kLastInWord;
    first.place |= kFirstInWord;
}

}  // namespace nerq::transcription
