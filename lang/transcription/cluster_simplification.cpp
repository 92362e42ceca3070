// Sound rule 5: simplification of consonant clusters (сш, тц, тч, вв, фф, -овов-).
#include <algorithm>
#include <string>

#include "lang/transcription/phrase_sounds.h"
#include "lang/transcription/sound_removal.h"
#include "lang/transcription/sound_rules.h"

namespace nerq::transcription {
namespace {

constexpr std::size_t npos = PhraseSounds::npos;

// The next sound in the word or a bound next word, passing over ъ.
std::size_t nextSound(const PhraseSounds& sounds, std::size_t i) {
    const std::size_t r = sounds.nextBound(i);
    return sounds.codeAt(r) == code::kHardSign ? sounds.nextBound(r) : r;
}

// No syllable after that of sound i is less reduced than degree 1.
bool inLastReducedStretch(const PhraseSounds& sounds, std::size_t i) {
    const TWord& word = sounds.word(i);
    if (sounds.syllable(i).degree != 1) return false;
    return std::all_of(word.syllables.begin() + std::ptrdiff_t(sounds.syllableIndex(i)) + 1,
                       word.syllables.end(), [](const TSyllable& s) { return s.degree <= 1; });
}

// с or з that ends one of these prefixes keeps its sound before ш and щ.
bool endsSibilantPrefix(const PhraseSounds& sounds, std::size_t i) {
    static const std::string ras = cp1251("рас"), raz = cp1251("раз"), bes = cp1251("бес"),
                             bez = cp1251("без"), is = cp1251("ис"), iz = cp1251("из");
    return endsWordInitialPrefix(sounds, i, {ras, raz, bes, bez, is, iz});
}

void simplifyAt(PhraseSounds& sounds, std::size_t i) {
    TPhonem& x = sounds.sound(i);
    using namespace code;
    // Only these sounds start a cluster below; the rest are passed at once.
    const Code c = x.code;
    if (c != kS && c != kZ && c != kT && c != kV && c != kF && c != kTsMerged) return;
    const std::size_t r = nextSound(sounds, i);
    if (x.silent || r == npos) return;
    TPhonem& right = sounds.sound(r);
    const Code after = sounds.codeAt(sounds.nextBound(r));
    if ((x.code == kS || x.code == kZ) && (right.code == kSh || right.code == kShch)) {
        if (endsSibilantPrefix(sounds, i)) return;
        x.silent = true;
        right.length = kLong;
    } else if (x.code == kT && right.code == kTs) {
        right.code = kTsMerged;
        x.silent = true;
    } else if (x.code == kT && right.code == kCh) {
        right.code = kTch;
        x.silent = true;
        x.softness = kSoft;
    } else if (x.code == kV && right.code == kO && after == kV && inLastReducedStretch(sounds, i)) {
        x.vBeforeOv = true;
        right.silent = true;
    } else if ((x.code == kV || x.code == kF) && right.code == x.code) {
        x.silent = true;
        right.length = kLong;
    } else if (x.code == kTsMerged && (right.code == kK || (right.code == kT && after == kV))) {
        x.code = kTs;
    }
}

}  // namespace

void simplifyClusters(PhraseSounds& sounds) {
    const TWordList& list = sounds.list();
    for (std::size_t w = list.words.size(); w-- > 0;) {
        const std::size_t first = sounds.firstOfWord(w);
        if (first == npos) continue;
        const std::size_t last = sounds.lastOfWord(w);  // sounds change here, but none is removed
        for (std::size_t i = first; i <= last; ++i) simplifyAt(sounds, i);
    }
}

}  // namespace nerq::transcription
