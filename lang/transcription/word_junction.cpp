// Sound rule 7, applied while the code string is written: the consonants that meet at a
// bound junction (с чем, из жизни, в восемь).
#include "lang/transcription/sound_rules.h"

namespace nerq::transcription {

void joinAtJunction(TWordList& list, std::size_t w) {
    if (!list.boundJunction(w)) return;
    TWord& word = list.words[w];
    TWord& next = list.words[w + 1];
    if (!word.hasSounds() || !next.hasSounds() || word.separator.starts_with('H')) return;
    TPhonem& last = word.syllables.back().sounds.back();
    TPhonem& first = next.syllables.front().sounds.front();
    // A sound that fell silent in a cluster has already given way to its neighbour.
    if (last.vowel || last.silent || first.silent) return;
    using namespace code;
    if (last.code == kS && (first.code == kSh || first.code == kShch || first.code == kCh)) {
        last.code = kSh;
        last.length = kLong;
        last.softness = first.softness;
        first.silent = true;
        return;
    }
    if (last.code == kZ && first.code == kZh) last.code = kZh;
    if (last.code == first.code) {
        last.silent = true;
        word.separator.clear();
        first.length = kLong;
    }
}

}  // namespace nerq::transcription
