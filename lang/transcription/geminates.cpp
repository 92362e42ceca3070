// Sound rule 6: two equal consonants become one long consonant; two unstressed а/о side by
// side become 0x26.
#include <algorithm>
#include <string>
#include <vector>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_removal.h"
#include "lang/transcription/sound_rules.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

// The syllable with the main stress (else a secondary one) of word w; npos for none.
std::size_t stressIndex(const TWord& word) {
    std::size_t secondary = npos;
    for (std::size_t s = 0; s < word.syllables.size(); ++s) {
        if (word.syllables[s].stressMark >= kMain) return s;
        if (word.syllables[s].stressMark != kNoStress && secondary == npos) secondary = s;
    }
    return secondary;
}

// The two sounds could be paired by the rule: equal consonants, or а/о next to а/о.
bool pairable(const TPhonem& l, const TPhonem& r) {
    const auto open = [](Code c) { return c == code::kA || c == code::kO; };
    return (!l.vowel && !r.vowel && l.code == r.code) || (l.vowel && r.vowel && open(l.code) && open(r.code));
}

// Any two sounds the rule might pair: neighbours in the phrase, or with ъ between them. Most
// words have none, and then the rule has nothing to do.
bool anyPairable(const PhraseSounds& sounds) {
    for (std::size_t i = 0; i + 1 < sounds.size(); ++i) {
        if (pairable(sounds.sound(i), sounds.sound(i + 1))) return true;
        if (i + 2 < sounds.size() && sounds.codeAt(i + 1) == code::kHardSign &&
            pairable(sounds.sound(i), sounds.sound(i + 2)))
            return true;
    }
    return false;
}

// The rule's working lists, kept from word to word so that they are allocated only once.
struct GeminateBuffers {
    std::vector<std::size_t> takenBy;     // the sound that took over a removed sound
    std::vector<std::size_t> syllableOf;  // ordinal of each sound's syllable
    std::vector<std::size_t> living;      // sounds left in each syllable
    std::vector<SoundLetters> taken;      // spellings taken over, by the sound that took them
};

class Geminates {
public:
    Geminates(PhraseSounds& sounds, GeminateBuffers& buffers)
        : list_(sounds.list()), sounds_(sounds), takenBy_(buffers.takenBy), syllableOf_(buffers.syllableOf),
          living_(buffers.living), taken_(buffers.taken) {
        takenBy_.assign(sounds_.size(), npos);
        countSyllables();
    }

    void run() {
        for (std::size_t w = list_.words.size(); w-- > 0;) walkWord(w);
        if (merged_ == 0) return;  // most words: nothing to join or remove
        joinSpellings();
        SoundMarks& removed = sounds_.clearedMarks();
        for (std::size_t i = 0; i < sounds_.size(); ++i) removed[i] = takenBy_[i] != npos;
        eraseMarkedSounds(sounds_, removed);
    }

private:
    void countSyllables() {
        living_.clear();
        syllableOf_.resize(sounds_.size());
        for (std::size_t i = 0; i < sounds_.size(); ++i) {
            if (i == 0 || sounds_.positionInSyllable(i) == 0) living_.push_back(0);
            syllableOf_[i] = living_.size() - 1;
            ++living_.back();
        }
    }

    bool removed(std::size_t i) const { return takenBy_[i] != npos; }

    // The last sound of word w still there; npos when none.
    std::size_t lastLiving(std::size_t w) const {
        const std::size_t first = sounds_.firstOfWord(w);
        if (first == npos) return npos;
        for (std::size_t i = sounds_.lastOfWord(w) + 1; i-- > first;)
            if (!removed(i)) return i;
        return npos;
    }

    void walkWord(std::size_t w) {
        std::size_t right = lastLiving(w);
        if (right == npos) return;
        for (std::size_t left = right; left-- > sounds_.firstOfWord(w);) {
            if (removed(left)) continue;
            pair(left, right);
            if (!removed(left)) right = left;
        }
        // Into a bound preceding word, passing over a final ъ.
        if (w == 0 || !list_.boundJunction(w - 1)) return;
        std::size_t left = lastLiving(w - 1);
        if (sounds_.codeAt(left) == code::kHardSign) left = sounds_.previousInWord(left);
        if (left != npos && !removed(left)) pair(left, right);
    }

    void pair(std::size_t left, std::size_t right) {
        TPhonem& l = sounds_.sound(left);
        TPhonem& r = sounds_.sound(right);
        if (!pairable(l, r)) return;
        if (!l.vowel && living_[syllableOf_[left]] > 1) return merge(left, right);
        if (l.vowel && sounds_.syllable(left).stressMark == kNoStress && sounds_.syllable(right).stressMark == kNoStress)
            l.code = r.code = code::kOpenA;
    }

    void merge(std::size_t left, std::size_t right) {
        const TPhonem& l = sounds_.sound(left);
        TPhonem& r = sounds_.sound(right);
        r.highlightStart = r.highlightStart || l.highlightStart;
        r.highlightEnd = r.highlightEnd || l.highlightEnd;
        r.length = optionallyLong(left) ? kOptionallyLong : kLong;
        takenBy_[left] = right;
        --living_[syllableOf_[left]];
        ++merged_;
    }

    // нн after the stress, with a hard first н, may be read short (длинный, сделанный). Of the
    // syllables before, only the one before the stressed syllable is checked: длинный, with the
    // stress right before нн, is optionally long too.
    bool optionallyLong(std::size_t left) const {
        const TPhonem& l = sounds_.sound(left);
        if (l.code != code::kN || l.softness != kHard) return false;
        const TWord& word = sounds_.word(left);
        const std::size_t stress = stressIndex(word);
        const std::size_t s = sounds_.syllableIndex(left);
        if (stress == npos || s <= stress) return false;
        return stress == 0 || word.syllables[stress - 1].stressMark == kNoStress;
    }

    // The spelling of each removed sound goes to the front of the sound that took it over, in
    // the order of the text; built once per sound, so a long run costs no more than its length.
    void joinSpellings() {
        taken_.resize(std::max(taken_.size(), sounds_.size()));
        std::fill_n(taken_.begin(), sounds_.size(), SoundLetters{});
        for (std::size_t i = 0; i < sounds_.size(); ++i)
            if (removed(i)) taken_[takenBy_[i]].append(sounds_.sound(i).letters);
        for (std::size_t i = 0; i < sounds_.size(); ++i)
            if (!taken_[i].empty()) sounds_.sound(i).letters.prepend(taken_[i]);
    }

    TWordList& list_;
    PhraseSounds& sounds_;
    std::vector<std::size_t>& takenBy_;
    std::vector<std::size_t>& syllableOf_;
    std::vector<std::size_t>& living_;
    std::vector<SoundLetters>& taken_;
    std::size_t merged_ = 0;
};

}  // namespace

void mergeGeminates(PhraseSounds& sounds) {
    if (!anyPairable(sounds)) return;
    thread_local GeminateBuffers buffers;
    Geminates(sounds, buffers).run();
}

}  // namespace nerq::transcription
