/*
 * Renders the phrase's sounds as the phonetic code string. renderCodeString first joins every pair
 * of neighbouring words at their junction. CodeStringWriter then walks words, syllables and sounds
 * in order, writing stress signs, each audible sound through writeVowel or writeConsonant,
 * highlight markers and the separators between words. When a word is bound to a following stressed
 * word, that word's stress sign goes inside the last syllable of the first word, and the following
 * word leaves it out.
 */
#include "lang/transcription/code_string.h"

#include "common/text/letter_class.h"
#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_rules.h"
#include "lang/transcription/sound_writer.h"

namespace nerq::transcription {
namespace {

// The terminating NUL lets insert and += take these two-byte markers as C strings.
constexpr char kHighlightStart[] = {char(code::kHighlight), '1', '\0'};
constexpr char kHighlightEnd[] = {char(code::kHighlight), '0', '\0'};

// Both read the first spelled letter, so a sound's letters must not be empty.
bool spelledSonorant(const TPhonem& s) { return text::isSonorant(s.letters.front()); }
bool spelledObstruent(const TPhonem& s) { return text::isObstruent(s.letters.front()); }

class CodeStringWriter {
public:
    explicit CodeStringWriter(PhraseSounds& sounds) : list_(sounds.list()), sounds_(sounds) {}

    std::string run() {
        const auto& words = list_.words;
        for (std::size_t w = 0; w < words.size(); ++w) {
            writeWord(w);
            // The last word gets no separator, and "H*" is never written.
            if (w + 1 < words.size() && words[w].separator != "H*") out_ += words[w].separator;
        }
        while (!out_.empty() && out_.back() == ' ') out_.pop_back();
        return std::move(out_);
    }

private:
    void writeStressSign(int mark) {
        switch (mark) {
            case kSecondary: out_ += char(code::kSecondaryStress); return;
            case kMain: out_ += char(code::kStress); return;
            case kSecondReadingMain:
                // The second reading's own stress code is written only when that option is set;
                // otherwise it is the plain main stress.
                out_ += char(list_.option(kSecondStressByte) ? code::kSecondReadingStress : code::kStress);
                return;
            default: return;
        }
    }

    void writeWord(std::size_t w) {
        const TWord& word = list_.words[w];
        // Behind a bound junction the first syllable's sign was already written by the previous
        // word.
        const bool boundLeft = w > 0 && list_.boundJunction(w - 1);
        // A clitic before a stressed word carries that word's stress sign: it opens the
        // syllable they share.
        const bool carriesNext = list_.boundJunction(w) && list_.words[w + 1].syllables.front().degree == 3;
        std::size_t i = sounds_.firstOfWord(w);
        for (std::size_t s = 0; s < word.syllables.size(); ++s) {
            if (s > 0 || !boundLeft) writeStressSign(word.syllables[s].stressMark);
            const std::size_t count = word.syllables[s].sounds.size();
            const bool last = s + 1 == word.syllables.size();
            // count + 1 is never reached by k or by the check after the loop, so no carried sign
            // is written.
            const std::size_t signAt = last && carriesNext ? signPosition(word.syllables[s], i) : count + 1;
            for (std::size_t k = 0; k < count; ++k, ++i) {
                if (k == signAt) writeStressSign(list_.words[w + 1].syllables.front().stressMark);
                writeSound(i);
            }
            if (signAt == count) writeStressSign(list_.words[w + 1].syllables.front().stressMark);
        }
    }

    // Where the next word's stress sign goes in this syllable (first sound at phrase index
    // `first`): at the end of a closed syllable, else after its last vowel or after a sonorant
    // before an obstruent, else at its start.
    std::size_t signPosition(const TSyllable& syllable, std::size_t first) const {
        const std::size_t count = syllable.sounds.size();
        if (syllable.closed) return count;
        // Scans backwards: for a consonant followed by a vowel it returns 2, equal to count, so
        // the sign follows the vowel.
        for (std::size_t k = count; k-- > 0;) {
            const TPhonem& sound = syllable.sounds[k];
            const std::size_t next = sounds_.next(first + k);
            const bool beforeObstruent = next != PhraseSounds::npos && spelledObstruent(sounds_.sound(next));
            if (sound.vowel || (spelledSonorant(sound) && beforeObstruent)) return k + 1;
        }
        // With no vowel and no sonorant before an obstruent, the sign goes before the first sound.
        return 0;
    }

    void writeSound(std::size_t i) {
        TPhonem& sound = sounds_.sound(i);
        if (sound.silent) return;
        const std::size_t start = out_.size();
        bool bare = false;
        if (isVowelCode(sound.code)) bare = writeVowel(list_, sounds_, i, out_);
        else writeConsonant(list_, sounds_, i, out_);
        // When writeVowel returns true the sound takes no highlight markers.
        if (bare) return;
        // Only now is it known that the sound takes markers: the opening one goes before it.
        if (sound.highlightStart && depth_++ == 0) out_.insert(start, kHighlightStart);
        // An end without an open start is ignored, and the closing marker follows only when the
        // outermost highlight closes.
        if (sound.highlightEnd && depth_ > 0 && --depth_ == 0) out_ += kHighlightEnd;
    }

    TWordList& list_;
    PhraseSounds& sounds_;
    std::string out_;
    int depth_ = 0;
};

}  // namespace

std::string renderCodeString(PhraseSounds& sounds) {
    TWordList& list = sounds.list();
    // All junctions are joined before any writing starts, so the writer sees the final word texts.
    for (std::size_t w = 0; w + 1 < list.words.size(); ++w) joinAtJunction(list, w);
    return CodeStringWriter(sounds).run();
}

}  // namespace nerq::transcription
